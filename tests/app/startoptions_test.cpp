// The scripted terminal's start-up options.
#include "app/startoptions.h"

#include <gtest/gtest.h>

// The first list element stands in the program name's place, as in argv, and does not affect the
// result; options may come as separate words or as '--name=value'.
TEST(StartOptionsTest, ReplayAndClockAreRead) {
    const StartOptions o =
        StartOptions::parse({QStringLiteral("Report_TALVEN"), QStringLiteral("--terminal"),
                             QStringLiteral("--replay"), QStringLiteral("login.replay"),
                             QStringLiteral("--clock"), QStringLiteral("2024-12-10 08:59:58")});
    EXPECT_TRUE(o.error.isEmpty());
    EXPECT_EQ(o.replayFile, QStringLiteral("login.replay"));
    // The clock is read to the second, so 08:59:58 is kept exactly.
    EXPECT_EQ(o.clock, QDateTime(QDate(2024, 12, 10), QTime(8, 59, 58)));
    EXPECT_EQ(o.role, StartOptions::Role::Terminal);
    EXPECT_FALSE(o.check);

    // The '=' form keeps a space inside the value ("a b.replay") and accepts 29 February because
    // 2024 is a leap year.
    const StartOptions joined =
        StartOptions::parse({QStringLiteral("p"), QStringLiteral("--replay=a b.replay"),
                             QStringLiteral("--clock=2024-02-29 23:59:59")});
    EXPECT_EQ(joined.replayFile, QStringLiteral("a b.replay"));
    // timingFile stays empty unless --replay-timing is given, and that option is only accepted
    // together with --replay.
    EXPECT_TRUE(joined.timingFile.isEmpty());
    const StartOptions timed =
        StartOptions::parse({QStringLiteral("p"), QStringLiteral("--replay=a.replay"),
                             QStringLiteral("--replay-timing"), QStringLiteral("t.txt")});
    EXPECT_TRUE(timed.error.isEmpty());
    EXPECT_EQ(timed.timingFile, QStringLiteral("t.txt"));
    EXPECT_EQ(joined.clock, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));

    // With --site followed by --terminal the role is Site; only this order is checked.
    const StartOptions site = StartOptions::parse(
        {QStringLiteral("p"), QStringLiteral("--site"), QStringLiteral("--terminal")});
    EXPECT_EQ(site.role, StartOptions::Role::Site);

    // With no options the role is Boards on the OrdersAndProduction board, with an empty replay
    // file and an invalid clock, which stands for no clock given.
    const StartOptions none = StartOptions::parse({QStringLiteral("p")});
    EXPECT_EQ(none.role, StartOptions::Role::Boards);
    EXPECT_EQ(none.board, StartOptions::Board::OrdersAndProduction);
    EXPECT_TRUE(none.replayFile.isEmpty());
    EXPECT_FALSE(none.clock.isValid());
}

// Each case pairs arguments with the start of the expected error, so the message may go on after
// it. The refused clocks show that the date must exist (2023-02-29 does not), that the hour stops
// below 24 and that the year comes first. An empty '--replay=' value gets its own message,
// separate from a missing value.
TEST(StartOptionsTest, BadValuesAreRefused) {
    const std::pair<QStringList, const char*> cases[] = {
        {{QStringLiteral("--replay")}, "--replay needs a value"},
        {{QStringLiteral("--replay=")}, "--replay needs a file"},
        {{QStringLiteral("--clock")}, "--clock needs a value"},
        {{QStringLiteral("--clock"), QStringLiteral("2024-12-10")}, "--clock wants"},
        {{QStringLiteral("--clock"), QStringLiteral("2023-02-29 10:00:00")}, "--clock wants"},
        {{QStringLiteral("--clock"), QStringLiteral("2024-12-10 24:00:00")}, "--clock wants"},
        {{QStringLiteral("--clock"), QStringLiteral("10.12.2024 08:00:00")}, "--clock wants"},
        {{QStringLiteral("--board")}, "--board needs a value"},
        {{QStringLiteral("--board"), QStringLiteral("monthly")}, "--board wants list or picture"},
        {{QStringLiteral("--report"), QStringLiteral("list")}, "--report wants monthly"},
        {{QStringLiteral("--terminal"), QStringLiteral("--board"), QStringLiteral("list")},
         "--board and --report start without"},
        // Misspelt and unknown options are named, never ignored.
        {{QStringLiteral("--bogus")}, "unknown option '--bogus'"},
        {{QStringLiteral("--termnal")}, "unknown option '--termnal'"},
        {{QStringLiteral("--check"), QStringLiteral("--jsn"), QStringLiteral("a.json")},
         "unknown option '--jsn'"},
        {{QStringLiteral("--terminal"), QStringLiteral("login.replay")},
         "unknown option 'login.replay'"},
        {{QStringLiteral("--json")}, "--json needs a value"},
        {{QStringLiteral("--replay-timing"), QStringLiteral("t.txt")},
         "--replay-timing goes with --replay"},
        {{QStringLiteral("--replay=a.replay"), QStringLiteral("--replay-timing=")},
         "--replay-timing needs a file"},
        {{QStringLiteral("--json"), QStringLiteral("a.json")}, "--json goes with --check"},
        {{QStringLiteral("--check"), QStringLiteral("--terminal")}, "--check takes no other"},
        {{QStringLiteral("--clock=2024-12-10 08:00:00"), QStringLiteral("--check")},
         "--check takes no other"},
    };
    for (const auto& [args, why] : cases) {
        // "p" is put in front of each case as the program name, so every case's arguments are
        // parsed as real options.
        const StartOptions o = StartOptions::parse(QStringList{QStringLiteral("p")} + args);
        EXPECT_TRUE(o.error.startsWith(QString::fromUtf8(why)))
            << args.join(QLatin1Char(' ')).toStdString() << " -> " << o.error.toStdString();
    }
}

// --board list, --board=picture and --report monthly choose the first screen but keep the Boards
// role; --clock may go with --report.
TEST(StartOptionsTest, BoardsAndReportChooseTheFirstScreen) {
    const std::pair<QStringList, StartOptions::Board> cases[] = {
        {{QStringLiteral("--board"), QStringLiteral("list")}, StartOptions::Board::ListAndQuality},
        {{QStringLiteral("--board=picture")}, StartOptions::Board::Picture},
        {{QStringLiteral("--report"), QStringLiteral("monthly"), QStringLiteral("--clock"),
          QStringLiteral("2024-03-05 10:00:00")},
         StartOptions::Board::MonthlyReport},
    };
    for (const auto& [args, board] : cases) {
        const StartOptions o = StartOptions::parse(QStringList{QStringLiteral("p")} + args);
        EXPECT_TRUE(o.error.isEmpty()) << o.error.toStdString();
        EXPECT_EQ(o.board, board) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(o.role, StartOptions::Role::Boards);
    }
}

// --check with --json sets check and the JSON file and keeps the Boards role; --json without
// --check, or --check with another option, is refused in the cases above.
TEST(StartOptionsTest, CheckTakesItsJsonFile) {
    const StartOptions o =
        StartOptions::parse({QStringLiteral("p"), QStringLiteral("--check"),
                             QStringLiteral("--json"), QStringLiteral("c.json")});
    EXPECT_TRUE(o.error.isEmpty()) << o.error.toStdString();
    EXPECT_TRUE(o.check);
    EXPECT_EQ(o.jsonFile, QStringLiteral("c.json"));
    EXPECT_EQ(o.role, StartOptions::Role::Boards);
}
