/*
 * Shows the answers the two correctors graded differently, one row per Difference. Show replaces
 * the whole list. data converts the Windows-1252 name, label and the two triples of codes to text,
 * and the same texts make up each row's tooltip and screen-reader sentence. AnswerOf maps a chosen
 * row back to its student and situation entries in the grader's lists.
 */
#include "app/DifferencesModel.h"

#include "platform/Windows1252.h"

namespace zem {

namespace {

// "2 1 3": the codes apart, each one Windows-1252 byte as the file holds it.
QString CodesText(const std::array<char, 3>& codes) {
    // The five chars are not terminated; the view takes sizeof text, which is 5, so exactly these
    // bytes are read, with the codes at positions 0, 2 and 4.
    const char text[] = {codes[0], ' ', codes[1], ' ', codes[2]};
    return FromWindows1252(std::string_view(text, sizeof text));
}

}  // namespace

DifferencesModel::DifferencesModel(QObject* parent) : QAbstractTableModel(parent) {}

void DifferencesModel::Show(std::vector<Difference> differences) {
    // Always a full reset, so the view drops any selection and asks for every row again.
    beginResetModel();
    differences_ = std::move(differences);
    endResetModel();
}

std::optional<AnswerAt> DifferencesModel::AnswerOf(const QModelIndex& index) const {
    // An invalid index, or one left over from a longer list, gives no answer rather than reading
    // past the end.
    if (!index.isValid() || index.row() >= rowCount()) {
        return std::nullopt;
    }
    const Difference& difference = differences_[static_cast<std::size_t>(index.row())];
    return AnswerAt{difference.student_entry, difference.situation_entry};
}

int DifferencesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(differences_.size());
}

int DifferencesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QString DifferencesModel::Described(const Difference& difference) const {
    // For example "name, label: usted 2 1 3, el otro corrector 2 0 3", with each triple in the
    // order R P J.
    return QStringLiteral("%1, %2: usted %3, el otro corrector %4")
        .arg(FromWindows1252(difference.name), FromWindows1252(difference.label),
             CodesText(difference.mine), CodesText(difference.other));
}

QVariant DifferencesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Difference& difference = differences_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
                case kStudent:
                    return FromWindows1252(difference.name);
                case kSituation:
                    return FromWindows1252(difference.label);
                case kMine:
                    return CodesText(difference.mine);
                case kOther:
                    return CodesText(difference.other);
                default:
                    return {};
            }
        case Qt::TextAlignmentRole:
            // The code triples are centred under their headers; the names are left-aligned.
            return index.column() >= kMine ? int(Qt::AlignCenter)
                                           : int(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return Described(difference);
        default:
            return {};
    }
}

QVariant DifferencesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display text is given: the headers have no tooltip, and the row headers have
    // no text.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
        case kStudent:
            return QStringLiteral("Estudiante");
        case kSituation:
            return QStringLiteral("Situación");
        case kMine:
            return QStringLiteral("Usted (R P J)");
        case kOther:
            return QStringLiteral("Otro corrector (R P J)");
        default:
            return {};
    }
}

Qt::ItemFlags DifferencesModel::flags(const QModelIndex& index) const {
    // Rows are chosen, never edited: the comparison changes no grade.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace zem
