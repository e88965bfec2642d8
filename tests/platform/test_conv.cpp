#include "platform/core/conv.h"
#include "platform/core/error.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSize>
#include <clocale>
#include <limits>
#include <string>

namespace {

using namespace corv::conv;

// Runs `f` and returns the error number it throws, or 0.
template <typename F>
int errorOf(F&& f) {
    try {
        f();
    } catch (const corv::Error& e) {
        return e.numero();
    }
    return 0;
}

TEST(Conv, IsNumeric) {
    const struct {
        const char* text;
        bool numeric;
    } cases[] = {
        {"12", true},     {" 12 ", true},   {"-12", true},    {"+1.5", true},   {"1,234.5", true},
        {"1,5", true},    {"1e5", true},    {"1E+5", true},   {"2D3", true},    {"$12", true},
        {"-$12", true},   {"(12)", true},   {"12-", true},    {".5", true},     {"5.", true},
        {"&H1F", true},   {"&o17", true},   {"", false},      {"   ", false},   {"abc", false},
        {"12abc", false}, {"1.2.3", false}, {"1 2", false},   {",5", false},    {".", false},
        {"e5", false},    {"1e", false},    {"(12", false},   {"&H", false},    {"&HG", false},
        {"1e400", false}, {"--1", false},   {"1.5,0", false}, {"-12-", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isNumeric(QString::fromUtf8(c.text)), c.numeric);
    }
}

TEST(Conv, ValReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"  12 34abc", 1234}, {"1,5", 1},        {"-3.5e2x", -350}, {"abc", 0},         {"", 0},
        {".5", 0.5},          {"- 5", -5},       {"+7", 7},         {"1.2.3", 1.2},     {"&H1F", 31},
        {"&HFFFF", -1},       {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&O17", 15},     {"&H", 0},
        {"12e", 12},          {"1D2", 100},      {"85.", 85},       {"3.5 kg", 3.5},    {"1 500", 1500},
        {"\t4\n2", 42},       {"--5", 0},        {"1e-400", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(val(QString::fromUtf8(c.text)), c.value);
    }
    EXPECT_EQ(errorOf([] { val(QStringLiteral("1e400")); }), corv::nerr::Overflow);
    EXPECT_EQ(errorOf([] { val(QStringLiteral("&H100000000")); }), corv::nerr::Overflow);
}

TEST(Conv, StrictConversionSkipsThousandsCommas) {
    EXPECT_EQ(parseNumber(QStringLiteral("1,234.5")), 1234.5);
    EXPECT_EQ(parseNumber(QStringLiteral("1,5")), 15.0);
    EXPECT_EQ(parseNumber(QStringLiteral(" -2.5 ")), -2.5);
    EXPECT_EQ(parseNumber(QStringLiteral("(3)")), -3.0);
    EXPECT_EQ(parseNumber(QStringLiteral("1.5e-3")), 0.0015);
    EXPECT_FALSE(parseNumber(QStringLiteral("1,5 kg")));
    bool ok = true;
    EXPECT_EQ(toDouble(QStringLiteral("abc"), &ok), 0.0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(toDouble(QStringLiteral("7.25"), &ok), 7.25);
    EXPECT_TRUE(ok);
}

TEST(Conv, IntegerConversionsRoundHalfToEvenAndRaise) {
    const struct {
        QVariant value;
        qint64 expected;  // ignored when an error is expected
        int error;
    } cases[] = {
        {2.5, 2, 0},
        {3.5, 4, 0},
        {-2.5, -2, 0},
        {-3.5, -4, 0},
        {0.5, 0, 0},
        {1.5, 2, 0},
        {2.4999, 2, 0},
        {2.5000001, 3, 0},
        {QStringLiteral("2.5"), 2, 0},
        {QStringLiteral(" 12 "), 12, 0},
        {QStringLiteral("1,234"), 1234, 0},
        {QStringLiteral("&H10"), 16, 0},
        {true, -1, 0},
        {false, 0, 0},
        {qint64(5), 5, 0},
        {2147483646.5, 2147483646, 0},
        {-2147483648.5, -2147483648LL, 0},
        {2147483647.5, 0, corv::nerr::Overflow},
        {1e300, 0, corv::nerr::Overflow},
        {qint64(3000000000LL), 0, corv::nerr::Overflow},
        {QStringLiteral("1e400"), 0, corv::nerr::Overflow},
        {QStringLiteral("abc"), 0, corv::nerr::TypeMismatch},
        {QStringLiteral(""), 0, corv::nerr::TypeMismatch},
        {QVariant(QSize(1, 1)), 0, corv::nerr::TypeMismatch},
        {QVariant(), 0, corv::nerr::InvalidUseOfNull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value.toString().toStdString() << " ("
                                        << c.value.metaType().name() << ")");
        qint32 got = 0;
        EXPECT_EQ(errorOf([&] { got = toInt(c.value); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }

    const struct {
        double value;
        int error;
    } shortCases[] = {{32766.5, 0}, {-32768.5, 0}, {32767.5, corv::nerr::Overflow}, {40000, corv::nerr::Overflow}};
    for (const auto& c : shortCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(errorOf([&] { toShortInt(c.value); }), c.error);
    }
    EXPECT_EQ(toShortInt(QStringLiteral("&HFFFF")), -1);
    EXPECT_EQ(toLong(3e9), 3000000000LL);
    EXPECT_EQ(toLong(std::numeric_limits<qint64>::max()), std::numeric_limits<qint64>::max());
    EXPECT_EQ(errorOf([] { toLong(9.3e18); }), corv::nerr::Overflow);
    EXPECT_EQ(errorOf([] { toNumber(QVariant()); }), corv::nerr::InvalidUseOfNull);
    EXPECT_EQ(toNumber(QDate(1900, 1, 1)), 2.0);
}

TEST(Conv, DecimalRounding) {
    const struct {
        double value;
        int decimals;
        double even, away;
    } cases[] = {
        {2.5, 0, 2, 3},          {3.5, 0, 4, 4},        {-2.5, 0, -2, -3},     {0.125, 2, 0.12, 0.13},
        {0.135, 2, 0.14, 0.14},  {2.345, 2, 2.34, 2.35}, {1.005, 2, 1.0, 1.01}, {9.995, 2, 10.0, 10.0},
        {1234.5678, 2, 1234.57, 1234.57}, {0.004, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        EXPECT_DOUBLE_EQ(roundHalfEven(c.value, c.decimals), c.even);
        EXPECT_DOUBLE_EQ(roundHalfAway(c.value, c.decimals), c.away);
    }
}

TEST(Conv, NumberToText) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12, "12"},
        {0.5, "0.5"},
        {-3.25, "-3.25"},
        {0, "0"},
        {-0.0, "0"},
        {365, "365"},
        {100, "100"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1.23456789012346E+15"},
        {1e20, "1E+20"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberToText(c.value), QString::fromLatin1(c.text));
    }
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* text;
};

TEST(Conv, FormatPatterns) {
    const FormatCase cases[] = {
        // Optional-digit patterns: the point is always written, no forced zeros.
        {0, "##", ""}, {0.4, "##", ""}, {7, "##", "7"}, {1234.5678, "##", "1235"}, {-2.5, "##", "-3"},
        {-0.4, "##", "-"},
        {0, "##.0", ".0"}, {0.4, "##.0", ".4"}, {12.3456, "##.0", "12.3"}, {-2.5, "##.0", "-2.5"},
        {0, "##.##", "."}, {7, "##.##", "7."}, {12.3456, "##.##", "12.35"}, {1234.5678, "##.##", "1234.57"},
        {0, "##.00", ".00"}, {0.4, "##.00", ".40"}, {-2.5, "##.00", "-2.50"},
        {12.3456, "##.000", "12.346"}, {0, "##.###", "."},
        {0, "##.00###", ".00"}, {7, "##.00###", "7.00"}, {12.3456, "##.00###", "12.3456"},
        {1234.5678, "##.00###", "1234.5678"},
        {0, "#0.0#", "0.0"}, {12.3456, "#0.0#", "12.35"}, {-2.5, "#0.0#", "-2.5"},
        {0, "##,##0.##", "0."}, {0.4, "##,##0.##", "0.4"}, {1234.5678, "##,##0.##", "1,234.57"},
        {0.5, "#.###", ".5"}, {2, "#.###", "2."}, {1.23456, "#.###", "1.235"}, {-1, "#.###", "-1."},
        {0, "#.###", "."}, {1234.5678, "#.###", "1234.568"},
        {12, "#.#", "12."}, {0.67, "#.#", ".7"}, {0.25, "#.#", ".3"}, {1234.56, "#.#", "1234.6"},
        {2.0 / 3, "#.##", ".67"}, {0.125, "#.##", ".13"}, {12.346, "#.##", "12.35"},
        {912.0 / 365, "##,#", "2"}, {1234567.4, "##,###.", "1,234,567."}, {85.4, "##.", "85."},
        {0.46, "#.0", ".5"}, {1234.56, "###,###0.#", "1,234.6"}, {0.12345, "##0.#00", "0.123"},
        // Grouping.
        {0, "#,###", ""}, {1234567, "#,###", "1,234,567"}, {-1234.5, "#,###", "-1,235"},
        {0, "#,##0", "0"}, {999.5, "#,##0", "1,000"}, {-0.4, "#,##0", "-0"}, {123, "#,##0", "123"},
        {1e15, "#,##0", "1,000,000,000,000,000"}, {1e20, "0", "100000000000000000000"},
        {1234.5, "#,##0.00", "1,234.50"}, {123456789.123, "#,##0.00", "123,456,789.12"},
        {-0.004, "#,##0.00", "-0.00"}, {1234567, "#,##0,", "1,235"},
        // Zero-padded and fixed decimals, half away from zero.
        {2.345, "0.00", "2.35"}, {1.005, "0.00", "1.01"}, {-2.345, "0.00", "-2.35"}, {0, "0.00", "0.00"},
        {9.995, "0.00", "10.00"}, {0.05, "0.0", "0.1"}, {2.5, "0", "3"}, {0.5, "0", "1"}, {-2.5, "0", "-3"},
        {7, "000", "007"}, {17, "000", "017"}, {0, "000", "000"}, {1234, "000", "1234"},
        {350, "##0.0#", "350.0"}, {350.25, "##0.0#", "350.25"}, {350.256, "##0.0#", "350.26"},
        // Percent and named patterns.
        {0.5, "0%", "50%"}, {0.07, "0%", "7%"}, {0.125, "0%", "13%"}, {0.1234, "0.0%", "12.3%"},
        {1234.5, "Currency", "$1,234.50"}, {-1234.5, "currency", "-$1,234.50"}, {0, "Currency", "$0.00"},
        {1234.5, "Standard", "1,234.50"}, {1234.5, "Fixed", "1234.50"}, {0.5, "Fixed", "0.50"},
        {0.125, "Percent", "12.50%"}, {1234.5, "General Number", "1234.5"}, {1234.5, "", "1234.5"},
        {1234.5, "Scientific", "1.23E+03"}, {0.000123, "Scientific", "1.23E-04"}, {0, "0.0E+00", "0.0E+00"},
        // Sections and literals.
        {-1.5, "0.0;(0.0);cero", "(1.5)"}, {0, "0.0;(0.0);cero", "cero"}, {2, "0.0;(0.0);cero", "2.0"},
        {5, "0 \"kg\"", "5 kg"}, {5, "\\#0", "#5"}, {5551234, "(###) ###-####", "() 555-1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with \"" << c.pattern << "\"");
        EXPECT_EQ(format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text));
    }
}

TEST(Conv, FormatValueDispatchesOnType) {
    EXPECT_EQ(formatValue(QVariant(), QStringLiteral("0.00")), QString());
    EXPECT_EQ(formatValue(2.5, QStringLiteral("0.00")), QStringLiteral("2.50"));
    EXPECT_EQ(formatValue(QStringLiteral("1,234.5"), QStringLiteral("#,##0.0")), QStringLiteral("1,234.5"));
    EXPECT_EQ(formatValue(QStringLiteral("hola"), QStringLiteral("0.00")), QStringLiteral("hola"));
    EXPECT_EQ(formatValue(QStringLiteral("17/12/2026"), QStringLiteral("yyyy-mm-dd")), QStringLiteral("2026-12-17"));
    EXPECT_EQ(formatValue(QDate(2026, 12, 17), QStringLiteral("Medium date")), QStringLiteral("17-dic-26"));
    EXPECT_EQ(formatValue(true, QStringLiteral("0")), QStringLiteral("-1"));
}

TEST(Conv, ParseDateForms) {
    const struct {
        const char* text;
        QDate date;  // invalid: not a date
    } cases[] = {
        {"17/12/2026", {2026, 12, 17}},
        {"7/2/2026", {2026, 2, 7}},
        {"17/12/26", {2026, 12, 17}},
        {"01/01/00", {2000, 1, 1}},
        {"29/12/29", {2029, 12, 29}},
        {"17/12/30", {1930, 12, 17}},
        {"3/4/99", {1999, 4, 3}},
        {"2026-12-17", {2026, 12, 17}},
        {"2026/12/17", {2026, 12, 17}},
        {"2024/02/29", {2024, 2, 29}},
        {"2024-02-30", {}},
        {"2024/02/30", {}},
        {"２０２４-02-29", {}},
        {"17-12-2026", {2026, 12, 17}},
        {"17.12.2026", {2026, 12, 17}},
        {"17-dic-2026", {2026, 12, 17}},
        {"17-DIC-26", {2026, 12, 17}},
        {"17-sept-2026", {2026, 9, 17}},
        {"5-Setiembre-2026", {2026, 9, 5}},
        {"17-Diciembre-2026", {2026, 12, 17}},
        {"1/ene./2020", {2020, 1, 1}},
        {"17-Dec-2026", {2026, 12, 17}},
        {"dic-17-2026", {2026, 12, 17}},
        {"2026-dic-17", {2026, 12, 17}},
        {"jueves, 17 de diciembre de 2026", {2026, 12, 17}},
        {" 17/12/2026 ", {2026, 12, 17}},
        {"17/12/2026 10:30", {2026, 12, 17}},
        {"2026-12-17T08:00:00", {2026, 12, 17}},
        {"29/02/2024", {2024, 2, 29}},
        {"31/02/2020", {}},
        {"29/02/2023", {}},
        {"", {}},
        {"abc", {}},
        {"17/13/2026", {}},
        {"32/01/2026", {}},
        {"17/12", {}},
        {"17/12/2026/1", {}},
        {"17-xyz-2026", {}},
        {"17/12/202", {}},
        {"17/12/2026 25:00", {}},
        {"17/12/2026 10:60", {}},
        {"10:30", {}},
        {"17 dic 2026 extra", {}},
        {"17dic2026", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = parseDate(QString::fromUtf8(c.text));
        EXPECT_EQ(got.has_value(), c.date.isValid());
        if (got && c.date.isValid()) {
            EXPECT_EQ(*got, c.date);
        }
    }
}

TEST(Conv, ParseDateTimeReadsTheTime) {
    const struct {
        const char* text;
        QTime time;  // invalid: not a date-time
    } cases[] = {
        {"17/12/2026 10:30", {10, 30}},
        {"2026-12-17 08:05:09", {8, 5, 9}},
        {"2026/12/17 01:02:03 PM", {13, 2, 3}},
        {"2026/12/17 12:00:00 AM", {0, 0}},
        {"2026/12/17 12:15 pm", {12, 15}},
        {"17/12/2026 3:04 p. m.", {15, 4}},
        {"2026-12-17T08:00:00", {8, 0}},
        {"17/12/2026", {0, 0}},
        {"17/12/2026 13:00 PM", {}},
        {"17/12/2026 10:30:61", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = parseDateTime(QString::fromUtf8(c.text));
        EXPECT_EQ(got.has_value(), c.time.isValid());
        if (got && c.time.isValid()) {
            EXPECT_EQ(got->time(), c.time);
        }
    }
}

TEST(Conv, FormatDatePatterns) {
    const QDateTime at(QDate(2026, 12, 17), QTime(15, 4, 5));  // a Thursday
    const QDateTime early(QDate(2026, 12, 7), QTime(0, 30));
    const struct {
        const QDateTime& value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {at, "dd/mm/yyyy", "17/12/2026"},
        {at, "yyyy-MM-dd", "2026-12-17"},
        {at, "yyyy-mm-dd", "2026-12-17"},
        {early, "yyyy-mm-d", "2026-12-7"},
        {at, "Medium date", "17-dic-26"},
        {early, "medium date", "07-dic-26"},
        {at, "Short date", "17/12/2026"},
        {at, "Long date", "jueves, 17 de diciembre de 2026"},
        {at, "dd-MMM-yyyy", "17-dic-2026"},
        {at, "MMM-dd-yyyy", "dic-17-2026"},
        {early, "d-MMM-yyyy", "7-dic-2026"},
        {early, "d/mmmm/yyyy", "7/diciembre/2026"},
        {at, "ddd dddd", "jue jueves"},
        {at, "yyyy/mm/dd hh:mm:ss AM/PM", "2026/12/17 03:04:05 PM"},
        {early, "yyyy/MM/dd hh:mm:ss ampm", "2026/12/07 12:30:00 AM"},
        {at, "hh:nn am/pm", "03:04 pm"},
        {at, "h A/P", "3 P"},
        {at, "yyyy-MM-dd HH:mm:ss", "2026-12-17 15:04:05"},
        {at, "dd-MMM-yyyy hh:mm", "17-dic-2026 15:04"},
        {at, "h:n:s", "15:4:5"},
        {at, "mm:ss", "04:05"},
        {at, "yyyyMMdd", "20261217"},
        {at, "\"Fecha\": dd", "Fecha: 17"},
        {at, "q w y", "4 5 351"},
        {at, "General date", "17/12/2026 15:04:05"},
        {at, "ddddd", "17/12/2026"},
        {at, "Short time", "15:04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(formatDateTime(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(formatDate(QDate(2026, 12, 17), QStringLiteral("General date")), QStringLiteral("17/12/2026"));
    EXPECT_EQ(formatDate(QDate(), QStringLiteral("dd/mm/yyyy")), QString());
}

TEST(Conv, IsoStorageForm) {
    const QDate d(2026, 12, 17);
    EXPECT_EQ(isoDate(d), QStringLiteral("2026-12-17"));
    EXPECT_EQ(isoDateTime(QDateTime(d, QTime(8, 5, 9))), QStringLiteral("2026-12-17 08:05:09"));
    EXPECT_EQ(isoDate(QDate()), QString());
    EXPECT_EQ(dateToDb(d), QVariant(QStringLiteral("2026-12-17")));
    EXPECT_FALSE(dateToDb(QDate()).isValid());
    EXPECT_FALSE(dateTimeToDb(QDateTime()).isValid());

    const struct {
        const char* text;
        bool valid;
    } cases[] = {{"2026-12-17", true},         {"2026-12-17 10:11:12", true}, {"2026-12-17T10:11:12.345", true},
                 {" 2026-12-17 10:11 ", true}, {"17/12/2026", false},         {"2026-02-30", false},
                 {"2026-1-5", false},          {"2026-12-17 24:00:00", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = fromIso(QString::fromUtf8(c.text));
        EXPECT_EQ(got.has_value(), c.valid);
        if (got) {
            EXPECT_EQ(*got, d);
        }
    }
    EXPECT_EQ(fromIsoDateTime(QStringLiteral("2026-12-17T10:11:12.345"))->time(), QTime(10, 11, 12, 345));
}

TEST(Conv, DatesAsColumnsGiveThemBack) {
    const QDate d(2026, 12, 17);
    const struct {
        QVariant value;
        QDate expected;
        bool mismatch;  // not a date: 13 when strict, no date when not
    } cases[] = {
        {QVariant(), QDate(), false},
        {QVariant(QString()), QDate(), false},
        {QVariant(QStringLiteral("  ")), QDate(), false},
        {QVariant(d), d, false},
        {QVariant(QDateTime(d, QTime(23, 59))), d, false},
        {QVariant(QStringLiteral("2026-12-17")), d, false},
        {QVariant(QStringLiteral("2026-12-17 10:11:12")), d, false},
        {QVariant(QStringLiteral("17/12/2026")), d, false},
        {QVariant(QStringLiteral("ayer")), QDate(), true},
        {QVariant(QStringLiteral("2026-02-30")), QDate(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        if (c.mismatch) {
            try {
                dateFromDb(c.value);
                ADD_FAILURE() << "no error";
            } catch (const corv::Error& e) {
                EXPECT_EQ(e.numero(), corv::nerr::TypeMismatch);
            }
        } else {
            EXPECT_EQ(dateFromDb(c.value), c.expected);
        }
        EXPECT_EQ(dateFromDb(c.value, false), c.expected);
    }
    // As an instant: the stored time counts, and no date at all is an error of its own.
    EXPECT_EQ(dateTimeFromDb(QStringLiteral("2026-12-17 10:11:12")), QDateTime(d, QTime(10, 11, 12)));
    EXPECT_EQ(dateTimeFromDb(QVariant(d)), QDateTime(d, QTime(0, 0)));
    for (const QVariant& v : {QVariant(), QVariant(QStringLiteral("ayer"))}) {
        try {
            dateTimeFromDb(v);
            ADD_FAILURE() << "no error";
        } catch (const corv::Error& e) {
            EXPECT_EQ(e.numero(), v.isValid() ? corv::nerr::TypeMismatch : corv::nerr::InvalidUseOfNull);
        }
    }
}

TEST(Conv, SerialDays) {
    const struct {
        QDateTime value;
        double serial;
    } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), 2},
        {QDateTime(QDate(2026, 12, 17), QTime(6, 0)), 46373.25},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        EXPECT_DOUBLE_EQ(toSerial(c.value), c.serial);
        EXPECT_EQ(fromSerial(c.serial), c.value);
    }
}

TEST(Conv, AgesInMonths) {
    const QDate birth(2025, 1, 1);
    EXPECT_EQ(format(ageInMonths(birth, birth.addDays(365)), QStringLiteral("0.00")), QStringLiteral("12.00"));
    EXPECT_DOUBLE_EQ(ageInMonths(birth, birth.addDays(30)), 30 / 30.416);
    EXPECT_EQ(ageInWholeMonths(birth, birth.addDays(30)), 0);
    EXPECT_EQ(ageInWholeMonths(birth, birth.addDays(400)), 13);
    EXPECT_EQ(ageInWholeMonths(birth, birth.addDays(-1)), -1);  // floor, not truncation
    EXPECT_EQ(daysBetween(birth, QDate(2026, 1, 1)), 365);
    EXPECT_EQ(errorOf([&] { ageInMonths(QDate(), birth); }), corv::nerr::InvalidUseOfNull);
}

TEST(Conv, SpanishNames) {
    EXPECT_EQ(monthName(12, true), QStringLiteral("dic"));
    EXPECT_EQ(monthName(1), QStringLiteral("enero"));
    EXPECT_EQ(monthName(9), QStringLiteral("septiembre"));
    EXPECT_EQ(monthName(0), QString());
    EXPECT_EQ(monthName(13, true), QString());
    EXPECT_EQ(weekdayName(3), QStringLiteral("miércoles"));
    EXPECT_EQ(weekdayName(6, true), QStringLiteral("sáb"));
    EXPECT_EQ(weekdayName(8), QString());
}

// The machine's locale must never leak into the program's conversions.
TEST(Conv, MachineLocaleIsIgnored) {
    const QLocale savedDefault;
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    QLocale::setDefault(QLocale(QStringLiteral("es_CO")));
    for (const char* name : {"es_CO.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8"})
        if (std::setlocale(LC_ALL, name)) break;

    EXPECT_EQ(numberToText(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(format(1234.5, QStringLiteral("#,##0.00")), QStringLiteral("1,234.50"));
    EXPECT_EQ(format(0.5, QStringLiteral("#.###")), QStringLiteral(".5"));
    EXPECT_EQ(parseNumber(QStringLiteral("1,234.5")), 1234.5);
    EXPECT_DOUBLE_EQ(val(QStringLiteral("3.5")), 3.5);
    EXPECT_EQ(toInt(QStringLiteral("2.5")), 2);
    EXPECT_DOUBLE_EQ(roundHalfAway(2.345, 2), 2.35);
    EXPECT_EQ(parseDate(QStringLiteral("17/12/2026")), QDate(2026, 12, 17));
    EXPECT_EQ(formatDate(QDate(2026, 12, 17), QStringLiteral("Long date")),
              QStringLiteral("jueves, 17 de diciembre de 2026"));

    std::setlocale(LC_ALL, savedC.c_str());
    QLocale::setDefault(savedDefault);
}

}  // namespace
