// SPDX-License-Identifier: GPL-3.0-or-later
// the benchmarks' one way to compare: the program's code and a bare reference, alternately
#include "benchtimer.h"

#include <QElapsedTimer>
#include <algorithm>

namespace
{

// Takes a copy, since it sorts: the caller's values keep their order. No values give 0; 1, 2, 4
// and 9 give (2 + 4) / 2 = 3.
double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double percentile(QVector<double> values, double percent)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    // The nearest rank, without interpolation; adding 0.5 makes the cast round. The 95th
    // percentile of 297 values is index 281, from 0.95 * 296 + 0.5 = 281.7.
    const qsizetype at = qsizetype(percent / 100 * double(values.size() - 1) + 0.5);
    // Keeps a percent below 0 or above 100 within the list.
    return values[qBound<qsizetype>(0, at, values.size() - 1)];
}

// One figure across all rounds. value() gives 0 where a side returned fewer figures, instead of
// reading past the end.
QVector<double> column(const QVector<QVector<double>> &rounds, int figure)
{
    QVector<double> values;
    for (const QVector<double> &round : rounds)
        values << round.value(figure);
    return values;
}

// Four figures or so, whatever the size: 0.412 ms, 31.20 ms, 24176 KiB.
QString shown(double value)
{
    const double size = qAbs(value);
    return QString::number(value, 'f', size >= 1000 ? 0 : size >= 100 ? 1 : size >= 10 ? 2 : 3);
}

} // namespace

BenchTimer::BenchTimer(const QString &title, const QVector<BenchFigure> &figures)
    : m_title(title), m_figures(figures)
{
}

// Adds to the rounds already held, so a second run extends the first. Each round appends one entry
// to both lists, and ratio() relies on the same index meaning the same round.
void BenchTimer::run(int rounds, const Side &program, const Side &reference)
{
    for (int round = 0; round < rounds; ++round) {
        if (round % 2) {
            m_reference << reference();
            m_program << program();
        } else {
            m_program << program();
            m_reference << reference();
        }
    }
}

double BenchTimer::programMedian(int figure) const
{
    return median(column(m_program, figure));
}

double BenchTimer::referenceMedian(int figure) const
{
    return median(column(m_reference, figure));
}

double BenchTimer::programPercentile(int figure, double percent) const
{
    return percentile(column(m_program, figure), percent);
}

double BenchTimer::referencePercentile(int figure, double percent) const
{
    return percentile(column(m_reference, figure), percent);
}

double BenchTimer::ratio(int figure) const
{
    QVector<double> ratios;
    for (qsizetype round = 0; round < m_program.size(); ++round) {
        const double reference = m_reference[round].value(figure);
        // A reference of 0 can't be divided by, so that round is left out. Rounds of 10 to 5 and
        // 30 to 10 give 2 and 3, so 2.5; if no round counts, the result is 0.
        if (reference > 0)
            ratios << m_program[round].value(figure) / reference;
    }
    return median(ratios);
}

void BenchTimer::print(QTextStream &out) const
{
    out << m_title << " (medians of " << m_program.size() << " alternating rounds)\n";
    for (int figure = 0; figure < m_figures.size(); ++figure) {
        const BenchFigure &f = m_figures[figure];
        const double value = programMedian(figure);
        const double r = ratio(figure);
        // A field width holds until it is changed, so it goes back to 0 after the name; otherwise
        // every later piece would be padded to 16 as well.
        out << "  " << qSetFieldWidth(16) << Qt::left << f.name << qSetFieldWidth(0) << " Vantrell "
            << shown(value) << ' ' << f.unit << ", reference " << shown(referenceMedian(figure))
            << ' ' << f.unit << ", ratio " << QString::number(r, 'f', 3);
        if (f.maxRatio > 0)
            out << (r <= f.maxRatio ? "  [within" : "  [NOT within")
                << " the goal: ratio <= " << f.maxRatio << ']';
        if (f.maxValue > 0)
            out << (value <= f.maxValue ? "  [within" : "  [NOT within")
                << " the goal: <= " << f.maxValue << ' ' << f.unit << ']';
        out << '\n';
    }
    out.flush();
}

double BenchTimer::milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // Counted in nanoseconds to keep the fractions, as elapsed() gives whole milliseconds only.
    return timer.nsecsElapsed() / 1e6;
}
