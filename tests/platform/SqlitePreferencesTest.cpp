/*
 * Checks the preference store against real SQLite files in a temporary folder. A typical test
 * saves through one Launch, lets it close, and opens the same folder in another, so a value counts
 * as kept when it comes back from the disk. In between, helpers take away the room or the right to
 * write, kill the writing process, or change bytes in the file. The log capture and the store's
 * notice show what gets reported. A folder takes one Launch at a time, so the scopes that end one
 * before the next begins are part of the tests.
 */
#include <array>
#include <csignal>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/DataFolder.h"
#include "platform/desktop/Database.h"
#include "platform/desktop/SqlitePreferences.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace brivolt {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// One run of the program, as far as its storage goes. Members are built in the order of
// declaration and destroyed in reverse, so the folder is ready before the preferences open in it
// and outlives their closing.
struct Launch {
    explicit Launch(const fs::path& path) : folder(path), prefs(folder) {}

    DataFolder folder;
    SqlitePreferences prefs;
};

/// No file can grow while this lives.
class FullDisk {
public:
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error instead, which SQLite can hand on to the store.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops to zero. An ordinary process may not raise a lowered hard
        // limit again, and the destructor has to undo this.
        const rlimit none{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back first, so that no write can meet it once the signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler;
    rlimit _limit{};
};

/// Nothing in the folder can be written while this lives, not even by root.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(fs::path folder) : _folder(std::move(folder)) {
        // 0555 leaves the rights to read and to search the folder, so the database can still be
        // found and opened. This comes before the change of user, who could not change the modes
        // of files he does not own.
        Permit(0555);
        // Root passes over permission bits, so the file accesses of this thread are made as
        // another user. The effective user stays root, which is what lets the destructor switch
        // back.
        if (geteuid() == 0) setfsuid(kNobody);
    }
    ~ReadOnlyDisk() {
        // The reverse order of the constructor: first the rights of the owner, then the modes.
        setfsuid(geteuid());
        Permit(0700);
    }

private:
    static constexpr uid_t kNobody = 65534;

    void Permit(int mode) const {
        for (const fs::path& file : fs::directory_iterator(_folder)) fs::permissions(file, fs::perms(mode));
        fs::permissions(_folder, fs::perms(mode));
    }

    fs::path _folder;
};

/// Plays frames in another process, each raising "level" and "gems" together, and kills it some time after
/// its first. Returns the last frame that it saw through.
int PlayUntilKilled(const fs::path& folder, std::chrono::microseconds delay) {
    int ends[2];
    // The child reports its frames through this pipe, and what it has written stays readable after
    // its death.
    BRIVOLT_ASSERT(pipe(ends) == 0);
    const pid_t child = fork();
    if (child == 0) {
        Launch launch(folder);
        // Goes on from the saved level, so the numbers keep rising when several rounds share a
        // folder. The child never leaves this loop, and so never runs the rest of the parent's
        // test.
        for (int frame = launch.prefs.GetInt("level") + 1;; ++frame) {
            launch.prefs.SetInt("level", frame);
            launch.prefs.SetInt("gems", frame);
            launch.prefs.Commit();
            // Sent after Commit has returned, so a number in the pipe means that the commit of its
            // frame is over. A kill between the two leaves the store one frame ahead of the pipe.
            if (write(ends[1], &frame, sizeof frame) < 0) _exit(1);
        }
    }
    // While the parent held this end open too, the last read below would wait for ever instead of
    // meeting the end of the pipe.
    close(ends[1]);
    int frame = 0;
    // Waits for the first frame, so the delay does not include the time the child takes to start.
    EXPECT_GT(read(ends[0], &frame, sizeof frame), 0);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    // Once the child is gone its locks are released and its end of the pipe is closed. The loop
    // then reads the remaining numbers; at the end of the pipe, read leaves the frame as it was,
    // so the last one stays.
    waitpid(child, nullptr, 0);
    while (read(ends[0], &frame, sizeof frame) > 0) continue;
    close(ends[0]);
    return frame;
}

class SqlitePreferencesTest : public testing::Test {
protected:
    TempFolder temp;
    LogCapture log;
    fs::path file = temp.path() / "prefs.sqlite3";
};

TEST_F(SqlitePreferencesTest, KeepsTypedValuesAndDeletionsForTheOwnerAlone) {
    // In an SQLite URI a question mark starts the parameters and a hash the fragment, so a path
    // put into one unescaped would lead to another file.
    const fs::path folder = temp.path() / "odd?name #1";
    // The length is given because the text holds a zero byte: 7 characters before it and 5 after
    // make 13.
    const std::string text("'; DROP\0TABLE", 13);
    {
        Launch first(folder);
        first.prefs.SetInt("old", 1);
        // Puts "old" into the file, so that DeleteAll has a saved row to remove and not merely a
        // pending one.
        first.prefs.Flush();
        first.prefs.DeleteAll();
        first.prefs.SetInt("int", -7);
        first.prefs.SetFloat("float", 2);
        first.prefs.SetString("text", text);
        first.prefs.SetString("digits", "12");
        first.prefs.SetString("empty", "");
        first.prefs.SetInt("gone", 1);
        first.prefs.Commit();
        // No Commit follows this deletion, so closing the store has to save it.
        first.prefs.DeleteKey("gone");

        EXPECT_EQ(fs::status(folder).permissions(), fs::perms(0700));
        // Looked at while the store is open, so files that SQLite keeps beside the database for
        // that time are checked too.
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_EQ(entry.status().permissions(), fs::perms(0600)) << entry;
        }
    }
    const Launch second(folder);
    EXPECT_EQ(second.prefs.GetInt("int"), -7);
    EXPECT_EQ(second.prefs.GetFloat("float"), 2);
    EXPECT_EQ(second.prefs.GetString("text"), text);
    EXPECT_EQ(second.prefs.GetString("empty", "default"), "");
    EXPECT_FALSE(second.prefs.HasKey("old") || second.prefs.HasKey("gone"));

    // Asking for another type than the stored one gives the default: the text "12" is not parsed,
    // and the real 2 is not turned into an integer.
    EXPECT_EQ(second.prefs.GetInt("digits", 5), 5);
    EXPECT_EQ(second.prefs.GetInt("float", 5), 5);
    EXPECT_EQ(second.prefs.GetString("int", "default"), "default");
}

TEST_F(SqlitePreferencesTest, ReadsValuesOutOfRangeAsTheDefault) {
    { const Launch first(temp.path()); }
    // 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits. 1e300 is beyond the
    // largest float, about 3.4e38. The row without a key must not stop the others from being read.
    Database::ForWriting(file).Execute(
        "INSERT INTO prefs VALUES('wide', 4294967297), ('huge', 1e300), ('blob', x'00'), (NULL, NULL)");
    const Launch second(temp.path());
    EXPECT_EQ(second.prefs.GetInt("wide", 5), 5);
    EXPECT_EQ(second.prefs.GetFloat("huge", 5), 5);
    EXPECT_EQ(second.prefs.GetString("blob", "default"), "default");
}

TEST_F(SqlitePreferencesTest, AKillLeavesACompletedFrame) {
    for (int round = 0; round < 10; ++round) {
        // The delays run from 0 to 6300 microseconds, to hit different moments of a frame. The
        // rounds share one folder, so each child after the first also starts from what a kill left
        // behind.
        const int completed = PlayUntilKilled(temp.path(), std::chrono::microseconds(round * 700));
        const Launch next(temp.path());
        // If 41 was the last number reported, the kill may have come before or after the commit of
        // 42. Whichever it was, both keys must come from the same frame.
        EXPECT_THAT(next.prefs.GetInt("level"), testing::AnyOf(completed, completed + 1));
        EXPECT_EQ(next.prefs.GetInt("gems"), next.prefs.GetInt("level"));
    }
}

TEST_F(SqlitePreferencesTest, AFullDiskIsLoggedOnceAndCaughtUpWithLater) {
    Launch launch(temp.path());
    {
        const FullDisk full;
        for (int frame = 1; frame <= 200; ++frame) {
            launch.prefs.SetInt("gems", frame);
            launch.prefs.Commit();
        }
    }
    EXPECT_EQ(log.Count("Cannot save"), 1);
    // Failed saves do not take the new value away from the running game.
    EXPECT_EQ(launch.prefs.GetInt("gems"), 200);

    // Nothing is set here, so it is the store itself that must remember what is unsaved and try
    // again within these commits.
    for (int frame = 0; frame < 120; ++frame) launch.prefs.Commit();
    // A connection of its own, while the launch is still open, shows that the value reached the
    // file before closing could save it.
    Database saved = Database::ForWriting(file);
    EXPECT_TRUE(Database::Step(saved.Prepare("SELECT 1 FROM prefs WHERE key = 'gems' AND value = 200")));
}

TEST_F(SqlitePreferencesTest, StartsWithItsProgressOnAReadOnlyDisk) {
    // First with the log that a killed run leaves, then after a clean exit.
    PlayUntilKilled(temp.path(), {});
    // Frames count upwards from 1, so a negative number can only come from this loop, and each
    // round has its own.
    for (const int gems : {-1, -2}) {
        std::optional<ReadOnlyDisk> readOnly(temp.path());
        std::optional<Launch> launch(temp.path());
        EXPECT_GE(launch->prefs.GetInt("level"), 1);
        launch->prefs.SetInt("gems", gems);
        launch->prefs.Flush();

        // The disk becomes writable before the launch ends, so closing can still save what Flush
        // could not. The optionals are there to allow this order.
        readOnly.reset();
        launch.reset();
        EXPECT_EQ(Launch(temp.path()).prefs.GetInt("gems"), gems);
    }
    EXPECT_EQ(log.Count("Cannot save"), 2);
}

TEST_F(SqlitePreferencesTest, SetsAsideEveryFileThatIsNotADatabase) {
    // Each file contains the name it should be moved to. In the second round the first name is
    // taken, so the number shows that the earlier file is not overwritten.
    for (const std::string kept : {"prefs.sqlite3.damaged", "prefs.sqlite3.damaged-2"}) {
        std::ofstream(file) << kept;
        {
            Launch launch(temp.path());
            EXPECT_THAT(launch.prefs.notice(), HasSubstr(kept));
            launch.prefs.SetInt("gems", 3);
        }
        const Launch next(temp.path());
        EXPECT_EQ(next.prefs.GetInt("gems"), 3);
        // The notice belongs to the launch that moved the file, and the next one has nothing to
        // tell.
        EXPECT_EQ(next.prefs.notice(), "");

        std::string content;
        std::ifstream(temp.path() / kept) >> content;
        EXPECT_EQ(content, kept);
    }
}

// Such a file reads well, and then refuses or swallows every save: progress would never be saved again.
TEST_F(SqlitePreferencesTest, MovesAFileWhosePrefsAreNotOurTableToANewOneAtTheFirstSave) {
    int made = 0;
    // In turn: a view, which takes no inserts; a trigger that silently drops them; a key column
    // that refuses text; and a table without a unique key, whose name SQLite still finds because
    // it ignores case.
    for (const auto& [schema, key] : std::initializer_list<std::pair<const char*, const char*>>{
             {"CREATE TABLE t(key, value); INSERT INTO t VALUES('level', 4); CREATE VIEW prefs AS SELECT * "
              "FROM t",
              "level"},
             {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('level', 4);"
              "CREATE TRIGGER quiet BEFORE INSERT ON prefs BEGIN SELECT RAISE(IGNORE); END",
              "level"},
             {"CREATE TABLE prefs(key INTEGER PRIMARY KEY, value); INSERT INTO prefs VALUES(7, 4)", "7"},
             {"CREATE TABLE preFs(key, value); INSERT INTO preFs VALUES('level', 4)", "level"}}) {
        const fs::path folder = temp.path() / std::to_string(++made);
        fs::create_directory(folder);
        // SQLite takes an empty file for an empty database, so the schema goes into a file that
        // already exists.
        std::ofstream(folder / "prefs.sqlite3").flush();
        Database::ForWriting(folder / "prefs.sqlite3").Execute(schema);

        // The temporary lives until the end of the statement, and its closing makes the first
        // save.
        Launch(folder).prefs.SetInt("gems", 3);
        const Launch next(folder);
        EXPECT_EQ(next.prefs.GetInt(key), 4) << schema;
        EXPECT_EQ(next.prefs.GetInt("gems"), 3) << schema;
        EXPECT_TRUE(fs::exists(folder / "prefs.sqlite3.damaged")) << schema;
    }
}

/// Fills the pages of the named table or index with noise.
void DamagePages(const fs::path& file, const char* name) {
    int page = 0;
    int pageSize = 0;
    {
        // The scope closes the database before its bytes are changed underneath it.
        Database database = Database::ForReading(file);
        const auto root = database.Prepare(
            fmt::format("SELECT rootpage FROM sqlite_schema WHERE name = '{}'", name).c_str());
        Database::Step(root);
        page = sqlite3_column_int(root.get(), 0);
        const auto size = database.Prepare("PRAGMA page_size");
        Database::Step(size);
        pageSize = sqlite3_column_int(size.get(), 0);
    }
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite counts pages from 1, so page 3 with a size of 4096 starts at byte 8192.
    bytes.seekp(static_cast<std::streamoff>(page - 1) * pageSize);
    bytes << std::string(pageSize, '\x5A');
}

// SQLite would only read it.
TEST_F(SqlitePreferencesTest, MovesAFileThatAsksForALaterWayOfWritingToANewOneAtTheFirstSave) {
    Launch(temp.path()).prefs.SetInt("level", 4);
    // Byte 18 of an SQLite file's header holds the version needed to write it. A library that
    // knows only lower ones opens the file for reading alone.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(18).put('\x41');

    Launch(temp.path()).prefs.SetInt("gems", 3);
    const Launch next(temp.path());
    EXPECT_EQ(next.prefs.GetInt("level"), 4);
    EXPECT_EQ(next.prefs.GetInt("gems"), 3);
    EXPECT_TRUE(fs::exists(temp.path() / "prefs.sqlite3.damaged"));
}

// Reading never touches the index of the keys, so its damage shows only once the game saves.
TEST_F(SqlitePreferencesTest, AFileFoundDamagedBySavingIsSetAsideAtOnceAndGetsEverything) {
    Launch(temp.path()).prefs.SetInt("level", 4);
    // SQLite makes this index by itself for the primary key, and an insert has to search it to
    // find out whether the key exists.
    DamagePages(file, "sqlite_autoindex_prefs_1");
    {
        Launch launch(temp.path());
        EXPECT_EQ(launch.prefs.GetInt("level"), 4);
        launch.prefs.SetInt("gems", 3);
    }  // quits with no later try

    const Launch next(temp.path());
    EXPECT_EQ(next.prefs.GetInt("level"), 4);
    EXPECT_EQ(next.prefs.GetInt("gems"), 3);
    EXPECT_TRUE(fs::exists(temp.path() / "prefs.sqlite3.damaged"));
}

// The first entry of the file's list of tables gets a length of 2^64 - 1. In a file of small pages, which
// another SQLite program may have written, SQLite answers that with "out of memory".
TEST_F(SqlitePreferencesTest, SetsAsideAFileThatAsksForMoreMemoryThanThereIs) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // The page size has to be chosen before the first table is made, as it is fixed from then on.
    sqlite3_exec(database,
                 "PRAGMA page_size = 512; CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                 "INSERT INTO prefs VALUES('level', 4)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
    {
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        std::array<unsigned char, 2> firstCell{};
        // The first page starts with the file header of 100 bytes and the page header of 8, so the
        // offset of the first cell is at 108, high byte first: 1 and 160 would mean 416.
        bytes.seekg(108).read(reinterpret_cast<char*>(firstCell.data()), firstCell.size());
        // A cell of this page begins with its length as a variable-length number, and nine bytes
        // of ones are the largest there is.
        bytes.seekp(firstCell[0] << 8 | firstCell[1]) << std::string(9, '\xFF');
    }
    {
        Launch launch(temp.path());
        EXPECT_THAT(launch.prefs.notice(), HasSubstr("prefs.sqlite3.damaged"));
        launch.prefs.SetInt("gems", 3);
    }
    EXPECT_EQ(Launch(temp.path()).prefs.GetInt("gems"), 3);
}

TEST_F(SqlitePreferencesTest, RefusesASecondCopy) {
    // Both copies live in one process here, so a lock that belongs to the process as a whole would
    // not keep them apart.
    const Launch first(temp.path());
    EXPECT_THAT([&] { Launch second(temp.path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
}

}  // namespace
}  // namespace brivolt
