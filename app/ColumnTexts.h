#pragma once

#include <QString>
#include <QVariant>
#include <span>

namespace zem {

// A column of a table of figures: its header, and what the figure means in plain words (the
// header's tooltip).
struct ColumnText {
    const char* header;  // on two lines where one would make the column too wide
    const char* means;
};

// What a model gives for the header of one of `columns`: its text, or its meaning as a tooltip.
inline QVariant ColumnHeaderData(std::span<const ColumnText> columns, int section,
                                 Qt::Orientation orientation, int role) {
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(columns.size())) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return QString::fromUtf8(columns[section].header);
    }
    if (role == Qt::ToolTipRole) {
        return QString::fromUtf8(columns[section].means);
    }
    return {};
}

}  // namespace zem
