// The daily numbering's check of a computed number.
#include "domain/common/dailynumber.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

// A number is the given day's eight digits and three more: 001 to 999 are Usable, 000 is
// Exhausted, and another day, a wrong length, an empty text or a non-digit is Invalid.
TEST(DailyNumber, DayNumbersCheck) {
    using DailyNumber::Check;
    struct Case {
        const char* number;
        Check check;
    };
    for (const Case& c :
         {Case{"20240305001", Check::Usable}, Case{"20240305999", Check::Usable},
          Case{"20240305000", Check::Exhausted}, Case{"20240306001", Check::Invalid},
          Case{"2024030501", Check::Invalid}, Case{"", Check::Invalid},
          Case{"2024030500A", Check::Invalid}, Case{"202403051000", Check::Invalid}})
        EXPECT_EQ(DailyNumber::check(QString::fromLatin1(c.number), QStringLiteral("20240305")),
                  c.check)
            << c.number;
}
