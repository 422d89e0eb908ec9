/*
 * Draws the control into a metafile held in memory and replays it, turning frames, alignments and
 * texts into one line that the test compares. Other kinds of record leave no trace, and the line
 * follows the order of drawing.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "platform/Handles.h"
#include "platform/Object.h"
#include "platform/Utf8.h"
#include "tests/support/Dll.h"

namespace {

int CALLBACK Describe(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM description) {
  auto& out = *reinterpret_cast<std::ostringstream*>(description);
  if (record->iType == EMR_RECTANGLE) {
    const RECTL& box = reinterpret_cast<const EMRRECTANGLE*>(record)->rclBox;
    out << "frame from " << box.left << ',' << box.top << "; ";
  } else if (record->iType == EMR_SETTEXTALIGN) {
    out << "align " << record->dParm[0] << "; ";
  } else if (record->iType == EMR_EXTTEXTOUTW) {
    const EMRTEXT& text = reinterpret_cast<const EMREXTTEXTOUTW*>(record)->emrtext;
    // The offset counts bytes from the start of the record, so it is added before the cast to
    // characters. Their number comes from nChars, not from a NUL.
    const auto* characters = reinterpret_cast<const wchar_t*>(reinterpret_cast<const char*>(record) + text.offString);
    out << Platform::ToUtf8({characters, text.nChars}) << " at " << text.ptlReference.x << ',' << text.ptlReference.y;
  }
  return TRUE;
}

/// What the control draws within `bounds`, as a metafile records it.
std::string Face(RECTL bounds) {
  const auto view = Testing::CreateInstance<IViewObject>(CLSID_Orvix);
  HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0), S_OK);
  // Closing ends the recording and the device context; only then is there a picture to replay.
  const Platform::Unique<HENHMETAFILE, DeleteEnhMetaFile> picture(CloseEnhMetaFile(dc));
  std::ostringstream description;
  EnumEnhMetaFile(nullptr, picture.get(), Describe, &description, nullptr);
  return description.str();
}

TEST(Face, IsAFrameWithTheNameCentredOnItsBaseline) {
  // 30 is TA_CENTER (6) together with TA_BASELINE (24).
  EXPECT_EQ(Face({0, 0, 100, 50}), "frame from 0,0; align 30; Orvix at 50,25");
  // The middle of -3 and 0 is -1.5, which has to round towards zero, to -1.
  EXPECT_EQ(Face({-3, -3, 0, 0}), "frame from -3,-3; align 30; Orvix at -1,-1");
}

}  // namespace
