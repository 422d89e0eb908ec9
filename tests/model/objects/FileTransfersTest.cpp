// File transfers.
#include "tests/model/objects/ObjectFixture.h"

namespace Testing {
namespace {

using FileTransfers = ObjectFixture;

TEST_F(FileTransfers, Properties) {
  ExpectReadings(EveryChild().at("IFileTransfer"), "FILETRANSFER 2 ",
                 {
                     {"Type", "TYPE", "OUTGOING", "1"},
                     {"Status", "STATUS", "FAILED", "9"},
                     {"FailureReason", "FAILUREREASON", "FAILED_WRITE", "5"},
                     {"PartnerHandle", "PARTNER_HANDLE"},
                     {"PartnerDisplayName", "PARTNER_DISPNAME"},
                     {"StartTime", "STARTTIME", "1000000000", LocalDate(1'000'000'000)},
                     {"FinishTime", "FINISHTIME", "0", LocalDate(0)},
                     {"FilePath", "FILEPATH"},
                     {"Filename", "FILENAME"},
                     {"BytesPerSecond", "BYTESPERSECOND"},
                     {"BytesTransferred", "BYTESTRANSFERRED", "99999999999"},
                 });
}

}  // namespace
}  // namespace Testing
