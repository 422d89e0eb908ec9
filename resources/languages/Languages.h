// The language codes and the resource ids of their tables.
//
// The build reads the rows too: the first code of an id names its file in this folder, and further codes share it.
#pragma once

#include "platform/Win32.h"

/// One language code with the id of the "Lang" resource that it selects.
struct LanguageResourceEntry {
  Text code;
  UINT id;
};

/// English stands first, as the table of every code without a row.
inline constexpr LanguageResourceEntry kLanguages[] = {
    {L"en", 1214},  // English
    {L"ar", 1217},  // Arabic
    {L"bg", 1218},  // Bulgarian
    {L"cs", 1219},  // Czech
    {L"cz", 1219},  // Czech, by its country
    {L"da", 1221},  // Danish
    {L"de", 1222},  // German
    {L"el", 1223},  // Greek
    {L"es", 1224},  // Spanish
    {L"et", 1225},  // Estonian
    {L"fi", 1226},  // Finnish
    {L"fr", 1227},  // French
    {L"he", 1228},  // Hebrew
    {L"hu", 1229},  // Hungarian
    {L"it", 1230},  // Italian
    {L"ja", 1231},  // Japanese
    {L"ko", 1216},  // Korean
    {L"nl", 1232},  // Dutch
    {L"no", 1233},  // Norwegian
    {L"pb", 1235},  // Brazilian Portuguese
    {L"pp", 1235},  // Brazilian Portuguese, by its other code
    {L"pl", 1234},  // Polish
    {L"pt", 1236},  // European Portuguese
    {L"ro", 1237},  // Romanian
    {L"ru", 1215},  // Russian
    {L"sv", 1238},  // Swedish
    {L"se", 1238},  // Swedish, by its country
    {L"tr", 1239},  // Turkish
    {L"x1", 1240},  // Chinese in simplified characters
    {L"zh", 1220},  // Chinese in traditional characters
};
