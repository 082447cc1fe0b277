// Box labels without a printer: the box counts and the label text's fields.
#include "domain/production/boxlabel.h"
#include "tests/support/qtprinters.h"

#include <QStringList>

#include <gtest/gtest.h>

using BoxLabel::Size;

// The count rounds up: 100 by 30 is 3.33, so 4 boxes, and 90 by 30 is exactly 3; a zero, empty or
// non-numeric pack quantity, or a non-numeric good quantity, gives "0".
TEST(BoxCount, QuotientWithAPartBoxAndZeroWithoutAPackQuantity) {
    const struct {
        const char* good;
        const char* pack;
        const char* count;
    } cases[] = {{"100", "30", "4"}, {"100", "25", "4"}, {"90", "30", "3"},
                 {"1", "30", "1"},   {"0", "30", "0"},   {"100", "0", "0"},
                 {"100", "", "0"},   {"x", "30", "0"},   {"100", "x", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(BoxLabel::boxCount(QLatin1String(c.good), QLatin1String(c.pack)),
                  QLatin1String(c.count))
            << c.good << "/" << c.pack;
}

// Lengths are counted in characters: one outside the basic plane is one, never split.
TEST(BoxLabelText, DeliveryLotAndLongNamesCountCharacters) {
    // U+20000, outside the basic plane, stored as a surrogate pair.
    const QString wide = QString::fromUtf8("\xF0\xA0\x80\x80"); // two UTF-16 units
    const struct {
        QString lot;
        QString delivery;
    } lots[] = {{u"2403051234-A"_qs, u"2403051"_qs},
                {u"24030"_qs, u"24030"_qs},
                {u"abcdef"_qs + wide + u"x"_qs, u"abcdef"_qs + wide},
                {wide.repeated(8), wide.repeated(7)}};
    // The delivery lot is the first seven characters and a shorter lot is kept whole; eight wide
    // characters give seven, never a half pair.
    for (const auto& c : lots)
        EXPECT_EQ(BoxLabel::deliveryLot(c.lot), c.delivery) << c.lot.toStdString();
    // Ten and nine wide characters are long names by character count, though twice that in UTF-16
    // units.
    const BoxLabel::Values v{.runNumber = QString(),
                             .partNumber = QString(),
                             .customerPartNumber = wide.repeated(10),
                             .productName = wide.repeated(9),
                             .lot = QString(),
                             .quantity = QString(),
                             .count = QString()};
    // Piece 28 carries the product name, as the next test shows; the expected origins and font
    // sizes of it and of piece 27 follow from lengths counted in characters.
    const QStringList p = BoxLabel::pieces(Size::Small, v);
    ASSERT_EQ(p.size(), 32);
    EXPECT_TRUE(p.at(28).startsWith(u"^FT385,450^A0N,80,45"_qs)) << p.at(28).toStdString();
    EXPECT_TRUE(p.at(27).startsWith(u"^FT230,255^A0N,70,50"_qs)) << p.at(27).toStdString();
}

TEST(BoxLabelText, FieldDataCannotStartACommand) {
    const BoxLabel::Values v{.runNumber = QString(),
                             .partNumber = QString(),
                             .customerPartNumber = QString(),
                             .productName = QStringLiteral("A^XZ~JR\\1"),
                             .lot = QString(),
                             .quantity = QString(),
                             .count = QString()};
    const QStringList p = BoxLabel::pieces(Size::Small, v);
    ASSERT_EQ(p.size(), 32);
    EXPECT_EQ(p.at(28), QStringLiteral("^FT385,450^A0N,80,45^FH\\^FDA\\5EXZ\\7EJR\\5C1^FS"));
}
