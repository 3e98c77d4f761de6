#include "session/JournalFormat.h"

#include <algorithm>

#include "session/Crc32.h"

namespace zem {

namespace {

constexpr std::string_view kSignature("VORGJRN\x01", 8);
constexpr char kStartRecord = 'S';
constexpr char kGradeRecord = 'G';
constexpr std::size_t kFrame = 4;  // the length before a body, and the checksum after it
constexpr std::string_view kGradeCodes = "0123-=";
// Far more grades than a grader can store, and few enough that counting on cannot overflow.
constexpr std::uint64_t kMostUnsaved = 1u << 30;

// Every integer of the journal is little-endian, `bytes` long.
void AppendLittleEndian(Text& text, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        text.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto i = bytes.size(); i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

// Appends integers and length-prefixed texts to a record's body.
class BodyWriter {
  public:
    explicit BodyWriter(char type) { body_.push_back(type); }

    void Unsigned(std::uint64_t value, int bytes) { AppendLittleEndian(body_, value, bytes); }
    void Signed(std::int64_t value, int bytes) {
        Unsigned(static_cast<std::uint64_t>(value), bytes);
    }
    void Bytes(std::string_view text) {
        Unsigned(text.size(), 4);
        body_.append(text);
    }

    // The whole record: length, body, checksum.
    Text Record() const {
        Text record;
        record.reserve(body_.size() + 2 * kFrame);
        AppendLittleEndian(record, body_.size(), kFrame);
        record += body_;
        AppendLittleEndian(record, Crc32(body_), kFrame);
        return record;
    }

  private:
    Text body_;
};

// Reads a record's body back; every read past its end, and a body longer than what was read,
// throws the error of the record at `position`.
class BodyReader {
  public:
    BodyReader(std::string_view body, std::size_t position) : body_(body), position_(position) {}

    std::uint64_t Unsigned(int bytes) {
        return LittleEndian(Take(static_cast<std::size_t>(bytes)));
    }
    std::int64_t Signed(int bytes) {
        const std::uint64_t value = Unsigned(bytes);
        const int unused = 64 - 8 * bytes;
        // Sign-extends the top byte read.
        return static_cast<std::int64_t>(value << unused) >> unused;
    }
    Text Bytes() {
        const std::uint64_t size = Unsigned(4);
        return Text(Take(static_cast<std::size_t>(size)));
    }
    void ExpectEnd() const {
        if (read_ != body_.size()) {
            Fail("el registro tiene datos de más");
        }
    }
    [[noreturn]] void Fail(const std::string& what) const { throw FileError{position_, what}; }

  private:
    std::string_view Take(std::size_t size) {
        if (size > body_.size() - read_) {
            Fail("el registro termina antes de tiempo");
        }
        const std::string_view taken = body_.substr(read_, size);
        read_ += size;
        return taken;
    }

    std::string_view body_;
    std::size_t position_;
    std::size_t read_ = 1;  // the record type is read already
};

void WriteEntries(BodyWriter& out, const std::vector<IndexEntry>& entries) {
    out.Unsigned(entries.size(), 4);
    for (const IndexEntry& entry : entries) {
        out.Bytes(entry.text);
        out.Signed(entry.datum, 4);
    }
}

std::vector<IndexEntry> ReadEntries(BodyReader& in) {
    const std::uint64_t count = in.Unsigned(4);
    std::vector<IndexEntry> entries;
    for (std::uint64_t i = 0; i < count; ++i) {
        Text text = in.Bytes();  // throws long before a huge count could exhaust memory
        entries.push_back({std::move(text), static_cast<std::int32_t>(in.Signed(4))});
    }
    return entries;
}

void WriteSheet(BodyWriter& out, const GradeSheet& sheet) {
    for (const Text* header : {&sheet.strIdZEM, &sheet.strFechaZEM, &sheet.strCorrector,
                               &sheet.strIdCorrector, &sheet.strCorrNo}) {
        out.Bytes(*header);
    }
    out.Signed(sheet.intEstudiantes, 2);
    out.Signed(sheet.intEstudiante, 2);
    out.Signed(sheet.intSituacion, 2);
    for (const auto& row : sheet.tblEstudiantes) {
        for (const Text& cell : row) {
            out.Bytes(cell);
        }
    }
}

void ReadSheet(BodyReader& in, GradeSheet& sheet) {
    for (Text* header : {&sheet.strIdZEM, &sheet.strFechaZEM, &sheet.strCorrector,
                         &sheet.strIdCorrector, &sheet.strCorrNo}) {
        *header = in.Bytes();
    }
    sheet.intEstudiantes = static_cast<std::int16_t>(in.Signed(2));
    sheet.intEstudiante = static_cast<std::int16_t>(in.Signed(2));
    sheet.intSituacion = static_cast<std::int16_t>(in.Signed(2));
    for (auto& row : sheet.tblEstudiantes) {
        for (Text& cell : row) {
            cell = in.Bytes();
        }
    }
}

JournalStart ReadStart(BodyReader& in) {
    JournalStart start;
    start.time_ms = in.Signed(8);
    start.earlier_unsaved = static_cast<int>(std::min<std::uint64_t>(in.Unsigned(4), kMostUnsaved));
    SessionState& state = start.state;
    state.source = static_cast<SheetSource>(in.Unsigned(1));
    state.version = in.Bytes();
    state.grades_file = in.Bytes();
    state.report_folder = in.Bytes();
    ReadSheet(in, state.sheet);
    state.index.students = ReadEntries(in);
    state.index.situations = ReadEntries(in);
    state.student = static_cast<int>(in.Signed(4));
    state.situation = static_cast<int>(in.Signed(4));
    in.ExpectEnd();
    if (const std::string broken = BrokenSessionState(state); !broken.empty()) {
        in.Fail(broken);
    }
    return start;
}

JournalGrade ReadGrade(BodyReader& in, const SessionState& state) {
    JournalGrade grade;
    grade.time_ms = in.Signed(8);
    grade.student = static_cast<int>(in.Unsigned(2));
    grade.situation = static_cast<int>(in.Unsigned(2));
    const auto column = static_cast<int>(in.Unsigned(1));
    grade.code = static_cast<char>(in.Unsigned(1));
    in.ExpectEnd();
    if (grade.student >= static_cast<int>(state.index.students.size()) ||
        grade.situation >= static_cast<int>(state.index.situations.size())) {
        in.Fail("una nota está fuera de las listas");
    }
    if (column < kColumnR || column > kColumnJ ||
        kGradeCodes.find(grade.code) == kGradeCodes.npos) {
        in.Fail("una nota no es de ningún criterio o no tiene un código de nota");
    }
    grade.column = static_cast<Column>(column);
    return grade;
}

std::uint32_t Little32(std::string_view bytes) {
    return static_cast<std::uint32_t>(LittleEndian(bytes));
}

// The body of the whole record at `offset` whose checksum holds, or nothing when the bytes end
// before it does or the checksum fails.
std::optional<std::string_view> WholeBody(std::string_view bytes, std::size_t offset) {
    if (bytes.size() - offset < kFrame) {
        return std::nullopt;
    }
    const std::uint32_t length = Little32(bytes.substr(offset, kFrame));
    if (length == 0 || bytes.size() - offset - kFrame < std::uint64_t{length} + kFrame) {
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(offset + kFrame, length);
    if (Little32(bytes.substr(offset + kFrame + length, kFrame)) != Crc32(body)) {
        return std::nullopt;
    }
    return body;
}

// Whether the bytes end inside a record that starts at `offset`: cut short, not garbled.
bool EndsInsideRecord(std::string_view bytes, std::size_t offset) {
    const std::size_t left = bytes.size() - offset;
    return left < kFrame || Little32(bytes.substr(offset, kFrame)) + 2 * kFrame > left;
}

void ReadGrades(std::string_view bytes, JournalContents& contents) {
    while (const std::optional<std::string_view> body = WholeBody(bytes, contents.whole_length)) {
        BodyReader in(*body, contents.whole_length + 1);
        if (body->front() != kGradeRecord) {
            in.Fail("un registro no es una nota");
        }
        contents.grades.push_back(ReadGrade(in, contents.start->state));
        contents.whole_length += body->size() + 2 * kFrame;
    }
}

}  // namespace

Text EncodeJournalStart(const JournalStart& start) {
    const SessionState& state = start.state;
    BodyWriter out(kStartRecord);
    out.Signed(start.time_ms, 8);
    out.Unsigned(static_cast<std::uint64_t>(start.earlier_unsaved), 4);
    out.Unsigned(static_cast<std::uint8_t>(state.source), 1);
    out.Bytes(state.version);
    out.Bytes(state.grades_file);
    out.Bytes(state.report_folder);
    WriteSheet(out, state.sheet);
    WriteEntries(out, state.index.students);
    WriteEntries(out, state.index.situations);
    out.Signed(state.student, 4);
    out.Signed(state.situation, 4);
    return Text(kSignature) + out.Record();
}

Text EncodeJournalGrade(const JournalGrade& grade) {
    BodyWriter out(kGradeRecord);
    out.Signed(grade.time_ms, 8);
    out.Unsigned(static_cast<std::uint64_t>(grade.student), 2);
    out.Unsigned(static_cast<std::uint64_t>(grade.situation), 2);
    out.Unsigned(static_cast<std::uint64_t>(grade.column), 1);
    out.Unsigned(static_cast<unsigned char>(grade.code), 1);
    return out.Record();
}

int JournalContents::Unsaved() const {
    return start ? start->earlier_unsaved + static_cast<int>(grades.size()) : 0;
}

std::int64_t JournalContents::LastTime() const {
    if (!grades.empty()) {
        return grades.back().time_ms;
    }
    return start ? start->time_ms : 0;
}

Parsed<JournalContents> DecodeJournal(std::string_view bytes) {
    JournalContents contents;
    if (bytes.substr(0, kSignature.size()) != kSignature.substr(0, bytes.size())) {
        return FileError{1, "no es un diario de recuperación de este programa"};
    }
    if (bytes.size() <= kSignature.size()) {
        return contents;
    }
    try {
        const std::optional<std::string_view> body = WholeBody(bytes, kSignature.size());
        if (!body) {
            if (EndsInsideRecord(bytes, kSignature.size())) {
                return contents;
            }
            throw FileError{kSignature.size() + 1, "el estado inicial está dañado"};
        }
        BodyReader in(*body, kSignature.size() + 1);
        if (body->front() != kStartRecord) {
            in.Fail("el diario no empieza por el estado inicial");
        }
        contents.start = ReadStart(in);
        contents.whole_length = kSignature.size() + body->size() + 2 * kFrame;
        ReadGrades(bytes, contents);
        return contents;
    } catch (const FileError& error) {
        return error;
    }
}

SessionState ReplayJournal(const JournalContents& contents) {
    if (!contents.start) {
        // Not `return {}`: clang 14 crashes on value-initialising a sheet.
        SessionState nothing;
        return nothing;
    }
    SessionState state = contents.start->state;
    for (const JournalGrade& grade : contents.grades) {
        const IndexEntry& student = state.index.students[grade.student];
        const IndexEntry& situation = state.index.situations[grade.situation];
        state.sheet.tblEstudiantes[student.datum][grade.column][situation.datum] = grade.code;
        state.student = grade.student;
        state.situation = grade.situation;
        state.sheet.intEstudiante = static_cast<std::int16_t>(student.datum);
        state.sheet.intSituacion = static_cast<std::int16_t>(situation.datum + 1);
    }
    return state;
}

}  // namespace zem
