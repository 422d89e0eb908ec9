// The library's version, for the version resource and for `ApiWrapperVersion`.
#pragma once

#define ORVIX_VERSION 1, 0, 38, 0
#define ORVIX_VERSION_TEXT "1.0.38.0"
