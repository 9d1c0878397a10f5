// SPDX-License-Identifier: GPL-3.0-or-later
// one sheet of four bingo cards, drawn at fixed positions in points onto any surface
#include "cards/cardsheet.h"

#include "platform/graphics.h"
#include "platform/paintergraphics.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <iterator>

namespace
{

constexpr int Columns = 5;
constexpr int Rows = 5;

constexpr int SquarePitch = 52;
constexpr int SquareLeft = 10;
constexpr int SquareTop = 100;
// How far right of a card's first square its last one ends.
constexpr int LastSquareRight = (Columns - 1) * SquarePitch + int(CardSheet::SquareSide);

// Card origins of the squares, letters and credit lines, by card on the sheet.
constexpr int CardDx[CardSheet::CardsPerSheet] = {0, 298, 0, 298};
constexpr int CardDy[CardSheet::CardsPerSheet] = {0, 0, 348, 348};

constexpr const char *Letters[Columns] = {"B", "I", "N", "G", "O"};
constexpr int LetterX[Columns] = {28, 85, 130, 180, 233};
constexpr int LetterBaseline = 90;
// The letters of the right-hand cards are not simply moved by 298: each has its own place.
constexpr int RightLetterX[Columns] = {323, 380, 426, 476, 529};

constexpr int CreditX = 20;
constexpr int CreditBaseline = 55;

// The numbers have offsets of their own, one unit off those of the squares on purpose: the
// printed cards have always looked this way.
constexpr int OneDigitX[Columns] = {28, 80, 133, 184, 236};
constexpr int TwoDigitX[Columns] = {18, 70, 123, 174, 226};
constexpr int NumberBaseline[Rows] = {135, 187, 239, 291, 343};
constexpr int OneDigitDx[CardSheet::CardsPerSheet] = {0, 298, 0, 298};
constexpr int TwoDigitDx[CardSheet::CardsPerSheet] = {0, 299, 0, 299};
constexpr int NumberDy[CardSheet::CardsPerSheet] = {0, 0, 347, 347};

constexpr double HeadingSize = 16;
constexpr double LetterSize = 30;
constexpr double CreditSize = 10;
constexpr double NumberSize = 30;

constexpr double HeadingWrap = 150;
constexpr double LetterWrap = 10;
constexpr double CreditWrap = 300;
constexpr double NumberWrap = 100;

constexpr double CodeSize = CreditSize;
// A word card's code has two symbols more: a point smaller, so that even its widest symbols
// keep well clear of the credit line (with the real fonts and the program's address, 18.7
// points of the widest code, WWWVWWW-000, where at the credit line's size only 10.3 would be
// left; a numbers card's widest code leaves 26.4). The sheet's tests measure it.
constexpr double WordCodeSize = 9;
// Longer than any numbers card's code, "K7M4X-123".
constexpr int LongestNumbersCode = 9;
// A card's code ends this far short of its squares' right-hand edge: a PDF's font measures each
// character to a thousandth of its size where the layout measures to a 64th of a point, and the
// right-hand card's code, at the sheet's edge, would otherwise reach a few hundredths past it.
constexpr double CodeInset = 0.25;

} // namespace

namespace
{

QFont codeFont()
{
    return PainterGraphics::fontFor(QStringLiteral("Helvetica"), CodeSize, false);
}

} // namespace

CardSheet::CardSheet(int classSize, const QString &makerWebAddress)
    : m_classSize(classSize), m_makerWebAddress(makerWebAddress), m_codeMetrics(codeFont())
{
}

CardSheet::CardSheet(const WordList &list, const QString &makerWebAddress)
    : m_classSize(qint32(list.answers.size())), m_makerWebAddress(makerWebAddress),
      m_codeMetrics(codeFont()), m_words(list)
{
}

QString CardSheet::heading() const
{
    if (m_words)
        return m_words->title;
    // Two spaces before the number, as the sheets have always had them.
    return QCoreApplication::translate("CardSheet", "Class of  %1").arg(m_classSize);
}

QString CardSheet::creditLine() const
{
    return QStringLiteral("Tovek  ") + m_makerWebAddress;
}

QSizeF CardSheet::extent()
{
    return QSizeF(
        SquareLeft + *std::max_element(std::begin(CardDx), std::end(CardDx)) + LastSquareRight,
        SquareTop + *std::max_element(std::begin(CardDy), std::end(CardDy)) + LastSquareRight);
}

QPointF CardSheet::codeEnd(int card)
{
    return QPointF(SquareLeft + CardDx[card] + LastSquareRight - CodeInset,
                   CreditBaseline + CardDy[card]);
}

double CardSheet::codeSize(const QString &code)
{
    return code.size() > LongestNumbersCode ? WordCodeSize : CodeSize;
}

double CardSheet::codeWidth(const QString &code)
{
    return QFontMetricsF(
               PainterGraphics::fontFor(QStringLiteral("Helvetica"), codeSize(code), false))
        .horizontalAdvance(code);
}

QPointF CardSheet::squareAt(int card, int cell)
{
    return QPointF(SquareLeft + CardDx[card] + (cell % Columns) * SquarePitch,
                   SquareTop + CardDy[card] + (cell / Columns) * SquarePitch);
}

WordFit CardSheet::answerFit(qint32 number) const
{
    if (!m_words || number < 1 || number > m_words->answers.size())
        return {};
    auto found = m_fits.constFind(number);
    if (found == m_fits.cend())
        found = m_fits.insert(number, WordFits::fit(m_words->answers.at(number - 1).text,
                                                    SquareSide, QStringLiteral("Helvetica")));
    return *found;
}

void CardSheet::draw(Graphics &g, const Cards &cards, const Codes &codes) const
{
    g.setPageExtent(extent());
    g.TextFont(QStringLiteral("Helvetica"));
    g.Bold(false);

    g.TextSize(HeadingSize);
    if (m_words) {
        // A list's title on one line, as far as the sheet reaches: a long one is cut short.
        const QFontMetricsF metrics(
            PainterGraphics::fontFor(QStringLiteral("Helvetica"), HeadingSize, false));
        g.DrawString(metrics.elidedText(heading(), Qt::ElideRight, extent().width() - 20 - 1), 20,
                     30);
    } else {
        g.DrawString(heading(), 20, 30, HeadingWrap);
    }

    for (int card = 0; card < CardsPerSheet; ++card)
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < Columns; ++column)
                g.DrawRect(SquareLeft + CardDx[card] + column * SquarePitch,
                           SquareTop + CardDy[card] + row * SquarePitch, SquareSide, SquareSide);

    g.TextSize(LetterSize);
    for (int column = 0; column < Columns; ++column)
        for (int card = 0; card < CardsPerSheet; ++card) {
            const bool right = CardDx[card] != 0;
            g.DrawString(QLatin1String(Letters[column]),
                         right ? RightLetterX[column] : LetterX[column],
                         LetterBaseline + CardDy[card], LetterWrap);
        }

    g.TextSize(CreditSize);
    const QString credit = creditLine();
    for (int card = 0; card < CardsPerSheet; ++card)
        g.DrawString(credit, CreditX + CardDx[card], CreditBaseline + CardDy[card], CreditWrap);

    if (m_words) {
        for (int card = 0; card < CardsPerSheet; ++card) {
            const QVector<qint32> &numbers = cards[card];
            for (int cell = 0; cell < numbers.size() && cell < Rows * Columns; ++cell) {
                const WordFit fit = answerFit(numbers[cell]);
                const QPointF square = squareAt(card, cell);
                g.TextSize(fit.size);
                for (int line = 0; line < fit.lines.size(); ++line)
                    g.DrawString(fit.lines[line], square.x() + fit.at[line].x(),
                                 square.y() + fit.at[line].y());
            }
        }
    }
    g.TextSize(NumberSize);
    for (int card = 0; card < CardsPerSheet && !m_words; ++card) {
        const QVector<qint32> &numbers = cards[card];
        for (int cell = 0; cell < numbers.size() && cell < Rows * Columns; ++cell) {
            const int row = cell / Columns;
            const int column = cell % Columns;
            const qint32 number = numbers[cell];
            const bool oneDigit = number < 10;
            const int x = oneDigit ? OneDigitX[column] + OneDigitDx[card]
                                   : TwoDigitX[column] + TwoDigitDx[card];
            g.DrawString(QString::number(number), x, NumberBaseline[row] + NumberDy[card],
                         NumberWrap);
        }
    }

    for (int card = 0; card < CardsPerSheet; ++card) {
        g.TextSize(codeSize(codes[card]));
        const QPointF end = codeEnd(card);
        // Measured as codeWidth() measures, with the font measured once for the sheet: four
        // times a page, looking the font up again would cost a few hundredths of a page.
        const double width = codeSize(codes[card]) == CodeSize
                                 ? m_codeMetrics.horizontalAdvance(codes[card])
                                 : codeWidth(codes[card]);
        g.DrawString(codes[card], end.x() - width, end.y());
    }
}
