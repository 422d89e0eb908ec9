#pragma once

#include "platform/Win32.h"

#include <string>

/// The currency's symbol, or its code when it has none, a blank, and the amount with two decimals: "$ -0.50".
std::wstring FormatMoney(LONG cents, Text currency);
