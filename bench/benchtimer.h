// SPDX-License-Identifier: GPL-3.0-or-later
// the benchmarks' one way to compare: the program's code and a bare reference, alternately
#pragma once

#include <QString>
#include <QTextStream>
#include <QVector>
#include <functional>

// One thing a benchmark reports for both sides, and the goal the program is held to: each line
// says whether the program's figure is within it.
struct BenchFigure {
    QString name;        // "time", "peak RSS"
    QString unit;        // "ms", "KiB"
    double maxRatio = 0; // of the program's figure to the reference's; 0 sets none
    double maxValue = 0; // of the program's own figure; 0 sets none
};

class BenchTimer
{
public:
    // One measurement of every figure, in the order the figures were given.
    using Side = std::function<QVector<double>()>;

    BenchTimer(const QString &title, const QVector<BenchFigure> &figures);

    // Measures both sides rounds times, alternately, and the reference first in every other
    // round: the machines are shared, and a busy spell must slow both sides alike.
    void run(int rounds, const Side &program, const Side &reference);

    double programMedian(int figure) const;
    double referenceMedian(int figure) const;
    // The value below which percent of the rounds' figures lie.
    double programPercentile(int figure, double percent) const;
    double referencePercentile(int figure, double percent) const;
    // The median of the ratios round by round, steadier than the ratio of the medians.
    double ratio(int figure) const;

    // Each figure on a line: program, reference, ratio, and whether it is within its goal.
    void print(QTextStream &out) const;

    // How long work takes, in milliseconds.
    static double milliseconds(const std::function<void()> &work);

private:
    QString m_title;
    QVector<BenchFigure> m_figures;
    QVector<QVector<double>> m_program;   // by round, then by figure
    QVector<QVector<double>> m_reference; // likewise
};
