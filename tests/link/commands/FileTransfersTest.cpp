#include "tests/link/commands/CommandRig.h"

namespace Testing {
namespace {

constexpr Id kTransfer{L"6"};

TEST(FileTransfers, PropertiesAndSearches) {
  CCommandRig rig;
  rig.ExpectReadings({
      {{&Api::GetFileTransferTypeText, kTransfer}, "GET FILETRANSFER 6 TYPE"},
      {{&Api::GetFileTransferType, kTransfer}, "GET FILETRANSFER 6 TYPE", "OUTGOING", fileTransferTypeOutgoing},
      {{&Api::GetFileTransferStatusText, kTransfer}, "GET FILETRANSFER 6 STATUS"},
      {{&Api::GetFileTransferStatus, kTransfer}, "GET FILETRANSFER 6 STATUS", "PAUSED", fileTransferStatusPaused},
      {{&Api::GetFileTransferFailureReasonText, kTransfer}, "GET FILETRANSFER 6 FAILUREREASON"},
      {{&Api::GetFileTransferFailureReason, kTransfer},
       "GET FILETRANSFER 6 FAILUREREASON",
       "FAILED_READ",
       fileTransferFailureReasonFailedRead},
      {{&Api::GetFileTransferPartnerHandle, kTransfer}, "GET FILETRANSFER 6 PARTNER_HANDLE"},
      {{&Api::GetFileTransferPartnerDispName, kTransfer}, "GET FILETRANSFER 6 PARTNER_DISPNAME"},
      {{&Api::GetFileTransferStartTime, kTransfer}, "GET FILETRANSFER 6 STARTTIME"},
      {{&Api::GetFileTransferFinishTime, kTransfer}, "GET FILETRANSFER 6 FINISHTIME"},
      {{&Api::GetFileTransferFilePath, kTransfer}, "GET FILETRANSFER 6 FILEPATH"},
      {{&Api::GetFileTransferFileName, kTransfer}, "GET FILETRANSFER 6 FILENAME"},
      {{&Api::GetFileTransferBytesPerSecond, kTransfer}, "GET FILETRANSFER 6 BYTESPERSECOND"},
      {{&Api::GetFileTransferBytesTransferred, kTransfer}, "GET FILETRANSFER 6 BYTESTRANSFERRED"},
  });
  rig.ExpectExchanges({
      {{&Api::SearchFileTransfers}, "SEARCH FILETRANSFERS", "FILETRANSFERS ", "1, 2", "1, 2"},
      {{&Api::SearchActiveFileTransfers}, "SEARCH ACTIVEFILETRANSFERS", "FILETRANSFERS ", "1, 2", "1, 2"},
  });
}

}  // namespace
}  // namespace Testing
