/*
 * Checks that the journal keeps each record on one line, limits its file size and survives a file
 * it cannot write. Records go in through Record, Flush makes sure they are written before the test
 * looks, and JournalEntries reads them back from the folder.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/standins/FileJournal.h"
#include "support/JournalEntries.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace brivolt {
namespace {

namespace fs = std::filesystem;

TEST(FileJournal, KeepsWholeLinesFromAllThreadsAndLaunches) {
    const TempFolder folder;
    for (int launch = 0; launch < 2; ++launch) {
        FileJournal journal(folder.path());
        const auto write = [&journal](const char* service) {
            // A raw line break would split the record and \xff is not valid UTF-8, so both must be
            // dealt with while writing.
            for (int i = 0; i < 200; ++i) journal.Record(service, "call", {{"text", "two\nlines \xff"}});
        };
        // Declared after the journal, so the thread is joined before the journal is destroyed. Two
        // launches of 200 records give 400 for each service.
        const std::jthread other(write, "other");
        write("main");
    }
    const auto entries = JournalEntries::FromFolder(folder.path());
    EXPECT_EQ(entries.Calls("main").size(), 400u);
    EXPECT_EQ(entries.Calls("other").size(), 400u);
    EXPECT_EQ(fs::status(folder.path() / "journal.jsonl").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(FileJournal, StartsANewFileWhenItIsFull) {
    const TempFolder folder;
    FileJournal journal(folder.path());
    for (const char* call : {"1", "2", "3", "4", "5"}) {
        // Each record takes two fifths of the limit, so two fit in a file and a third does not.
        // The files hold 1 and 2, then 3 and 4, then 5.
        journal.Record("s", call, {{"text", std::string(FileJournal::kMaxFileSize * 2 / 5, 'x')}});
        journal.Flush();
    }
    EXPECT_THAT(JournalEntries::FromFolder(folder.path()).Calls("s"), testing::ElementsAre("5"));
    EXPECT_LE(fs::file_size(folder.path() / "journal.1.jsonl"), FileJournal::kMaxFileSize);
}

TEST(FileJournal, WarnsOnceWhileItCannotWriteAndThenGoesOn) {
    const TempFolder folder;
    const LogCapture log;
    // A folder in the place of the file makes opening it fail, whatever rights the user has.
    fs::create_directory(folder.path() / "journal.jsonl");
    FileJournal journal(folder.path());
    for (int i = 0; i < 3; ++i) {
        journal.Record("s", "lost");
        journal.Flush();
    }
    EXPECT_EQ(log.Count("Cannot write the journal"), 1);

    fs::remove(folder.path() / "journal.jsonl");
    journal.Record("s", "kept");
    journal.Flush();
    EXPECT_THAT(JournalEntries::FromFolder(folder.path()).Calls("s"), testing::ElementsAre("kept"));
}

}  // namespace
}  // namespace brivolt
