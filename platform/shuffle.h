// the array shuffle behind every call list and card: a secure source, never seeded here
#pragma once

#include <QRandomGenerator>
#include <QVector>
#include <algorithm>

template <typename T> void Shuffle(QVector<T> &items)
{
    std::shuffle(items.begin(), items.end(), *QRandomGenerator::global());
}
