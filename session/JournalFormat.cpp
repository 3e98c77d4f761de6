/*
 * Encodes and decodes the recovery journal: a signature, one start record holding the whole
 * session, then one grade record per changed code and possibly an end record. Each record is a
 * 4-byte little-endian length, a body whose first byte is the record type, and a CRC-32 checksum.
 * BodyWriter builds and frames bodies; BodyReader parses them and throws FileError on any overrun.
 * RecordWalker steps over the frames, telling a torn final record from damage. DecodeJournal keeps
 * what was read plus any damage, and Replay rebuilds the session and history by applying the grade
 * records in order onto the start state.
 */
#include "session/JournalFormat.h"

#include <algorithm>

#include "session/Crc32.h"

namespace zem {

namespace {

// The first journals checked only their bodies; they are still read, never written.
constexpr std::string_view kSignature("VORGJRN\x02", 8);
constexpr std::string_view kFirstSignature("VORGJRN\x01", 8);
constexpr char kStartRecord = 'S';
constexpr char kGradeRecord = 'G';
constexpr char kEndRecord = 'E';
constexpr std::size_t kFrame = 4;  // the length before a body, and the checksum after it
// An end body is its type byte plus the 8-byte time: 1 + 8 = 9.
constexpr std::size_t kEndBody = 9;
// The three criteria of one answer; reading a history rejects steps with more changes.
constexpr std::size_t kMostChangesInAStep = 3;
// Far larger than the largest sheet's start record (under 100 kB): a length beyond it is damage.
constexpr std::uint32_t kLongestStart = 16u << 20;
// The codes accepted as a grade, before or after a change.
constexpr std::string_view kGradeCodes = "0123-=";
// Far more grades than a grader can store, and few enough that counting on cannot overflow.
constexpr std::uint64_t kMostUnsaved = 1u << 30;

// Every integer of the journal is little-endian, `bytes` long.
void AppendLittleEndian(Text& text, std::uint64_t value, int bytes) {
    // Lowest byte first; 0x0102 in 2 bytes gives 02 01, and bits above `bytes` are dropped.
    for (int i = 0; i < bytes; ++i) {
        text.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    // Builds the value from the last byte back, so 02 01 gives 0x0102; callers pass at most 8
    // bytes.
    for (auto i = bytes.size(); i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

// What the signature says of the records after it. The first journals' checksums covered the
// bodies alone; their start held a count of restored grades instead of the saved grades, the
// history, when the grades file was written and what it carried on; their grade records did not
// say how a code came.
struct Version {
    bool first;

    // A grade body as EncodeJournalGrade writes it is type, 8-byte time, 2+2 entry bytes, column,
    // code and kind; the first journals lacked the kind byte.
    std::size_t GradeRecordSize() const { return first ? kGradeRecordSize - 1 : kGradeRecordSize; }
    std::size_t GradeBody() const { return GradeRecordSize() - 2 * kFrame; }
};

// An unknown signature gives nothing, which DecodeJournal reports as not a journal.
std::optional<Version> VersionOf(std::string_view signature) {
    if (signature == kSignature) {
        return Version{false};
    }
    if (signature == kFirstSignature) {
        return Version{true};
    }
    return std::nullopt;
}

std::uint32_t Checksum(std::string_view length_and_body, Version version) {
    // Skipping kFrame leaves the body alone, so the first journals' length fields are not covered.
    return Crc32(version.first ? length_and_body.substr(kFrame) : length_and_body);
}

// Appends integers and length-prefixed texts to a record's body.
class BodyWriter {
  public:
    // The type byte goes first, which is why BodyReader starts reading at 1.
    explicit BodyWriter(char type) { body_.push_back(type); }

    void Unsigned(std::uint64_t value, int bytes) { AppendLittleEndian(body_, value, bytes); }
    void Signed(std::int64_t value, int bytes) {
        // Two's-complement bits cut to `bytes`: -1 in 2 bytes is FF FF.
        Unsigned(static_cast<std::uint64_t>(value), bytes);
    }
    void Bytes(std::string_view text) {
        // A 4-byte length prefix, then the raw bytes.
        Unsigned(text.size(), 4);
        body_.append(text);
    }

    // The whole record: length, body, checksum.
    Text Record(Version version) const {
        Text record;
        record.reserve(body_.size() + 2 * kFrame);
        AppendLittleEndian(record, body_.size(), kFrame);
        record += body_;
        // The checksum covers the length and body just appended, as Checksum selects for the
        // version.
        AppendLittleEndian(record, Checksum(record, version), kFrame);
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
        // Take checks the size against what is left, so a damaged huge length fails instead of
        // allocating.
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
        // Written as a subtraction so that a huge size cannot overflow; read_ never passes the
        // body size.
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

// The order must match ReadSheet: five headers, three 2-byte integers, then every cell row by row.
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
    // The cells fill the rows and columns the sheet's table already has, in the order WriteSheet
    // wrote them.
    for (auto& row : sheet.tblEstudiantes) {
        for (Text& cell : row) {
            cell = in.Bytes();
        }
    }
}

bool IsGradeCode(char code) {
    return kGradeCodes.find(code) != kGradeCodes.npos;
}

// The grade strings of every row, as last loaded or saved.
void WriteSavedGrades(BodyWriter& out, const GradeSheet& saved) {
    // Only the criterion columns of kCriteria are kept; ReadSavedGrades takes the rest from the
    // state's sheet.
    for (const auto& row : saved.tblEstudiantes) {
        for (const Column column : kCriteria) {
            out.Bytes(row[column]);
        }
    }
}

GradeSheet ReadSavedGrades(BodyReader& in, const SessionState& state) {
    // Starting from the state's sheet makes every non-criterion cell equal to the current one.
    // Only listed rows must have grade strings of kSituations characters.
    GradeSheet saved = state.sheet;
    for (auto& row : saved.tblEstudiantes) {
        for (const Column column : kCriteria) {
            row[column] = in.Bytes();
        }
    }
    for (const IndexEntry& student : state.index.students) {
        for (const Column column : kCriteria) {
            if (saved.tblEstudiantes[student.datum][column].size() !=
                static_cast<std::size_t>(kSituations)) {
                in.Fail("las notas grabadas de la fila " + std::to_string(student.datum) +
                        " no tienen 15 caracteres");
            }
        }
    }
    return saved;
}

// Layout: 4-byte step count; per step, a 1-byte change count, then 2+2+1+1+1 bytes per change;
// then the 4-byte standing count.
void WriteHistory(BodyWriter& out, const GradeHistory& history) {
    out.Unsigned(history.Steps().size(), 4);
    for (const GradeStep& step : history.Steps()) {
        out.Unsigned(step.changes.size(), 1);
        for (const GradeChange& change : step.changes) {
            out.Unsigned(static_cast<std::uint64_t>(change.student), 2);
            out.Unsigned(static_cast<std::uint64_t>(change.situation), 2);
            out.Unsigned(static_cast<std::uint64_t>(change.column), 1);
            out.Unsigned(static_cast<unsigned char>(change.before), 1);
            out.Unsigned(static_cast<unsigned char>(change.after), 1);
        }
    }
    out.Unsigned(history.Standing(), 4);
}

GradeChange ReadChange(BodyReader& in, const SessionState& state) {
    GradeChange change;
    change.student = static_cast<int>(in.Unsigned(2));
    change.situation = static_cast<int>(in.Unsigned(2));
    const auto column = static_cast<int>(in.Unsigned(1));
    change.before = static_cast<char>(in.Unsigned(1));
    change.after = static_cast<char>(in.Unsigned(1));
    // The entries are read unsigned, so only the upper bounds need checking; the columns must lie
    // from R to J.
    if (change.student >= static_cast<int>(state.index.students.size()) ||
        change.situation >= static_cast<int>(state.index.situations.size()) || column < kColumnR ||
        column > kColumnJ || !IsGradeCode(change.before) || !IsGradeCode(change.after)) {
        in.Fail("un paso del historial no es de esta planilla");
    }
    change.column = static_cast<Column>(column);
    return change;
}

GradeHistory ReadHistory(BodyReader& in, const SessionState& state) {
    const std::uint64_t count = in.Unsigned(4);
    std::vector<GradeStep> steps;
    for (std::uint64_t i = 0; i < count; ++i) {
        GradeStep step;
        const std::uint64_t changes = in.Unsigned(1);  // throws long before a huge count matters
        // Zero changes, or more than three, cannot come from one action of the grader.
        if (changes == 0 || changes > kMostChangesInAStep) {
            in.Fail("un paso del historial no cambia entre una y tres notas");
        }
        for (std::uint64_t c = 0; c < changes; ++c) {
            step.changes.push_back(ReadChange(in, state));
        }
        steps.push_back(std::move(step));
    }
    const std::uint64_t standing = in.Unsigned(4);
    // Standing may equal the count (nothing undone) but never exceed it.
    if (standing > steps.size()) {
        in.Fail("el historial dice más pasos de los que tiene");
    }
    return GradeHistory(std::move(steps), static_cast<std::size_t>(standing));
}

// The state, then for the first journals a count of restored grades, and otherwise the saved
// grades, the history and the journals carried on.
JournalStart ReadStart(BodyReader& in, Version version) {
    JournalStart start;
    start.time_ms = in.Signed(8);
    if (version.first) {
        // Clamped to kMostUnsaved so that adding it to a counted difference cannot overflow.
        start.first_journals_unsaved =
            static_cast<int>(std::min<std::uint64_t>(in.Unsigned(4), kMostUnsaved));
    }
    SessionState& state = start.state;
    state.source = static_cast<SheetSource>(in.Unsigned(1));
    state.version = in.Bytes();
    state.grades_file = in.Bytes();
    if (!version.first) {
        state.grades_file_written_ms = in.Signed(8);
    }
    state.report_folder = in.Bytes();
    ReadSheet(in, state.sheet);
    state.index.students = ReadEntries(in);
    state.index.situations = ReadEntries(in);
    state.student = static_cast<int>(in.Signed(4));
    state.situation = static_cast<int>(in.Signed(4));
    // A non-empty text names what is inconsistent and is thrown as damage. This runs before the
    // saved grades and history, which index into the state's lists.
    if (const std::string broken = BrokenSessionState(state); !broken.empty()) {
        in.Fail(broken);
    }
    if (version.first) {
        // The first journals give no separate baseline, so their unsaved grades come only from the
        // stored count.
        start.saved = state.sheet;
    } else {
        start.saved = ReadSavedGrades(in, state);
        start.history = ReadHistory(in, state);
        const std::uint64_t count = in.Unsigned(4);
        for (std::uint64_t i = 0; i < count; ++i) {
            start.continues.push_back(in.Bytes());
        }
    }
    in.ExpectEnd();
    return start;
}

JournalGrade ReadGrade(BodyReader& in, const SessionState& state, Version version) {
    JournalGrade grade;
    grade.time_ms = in.Signed(8);
    grade.student = static_cast<int>(in.Unsigned(2));
    grade.situation = static_cast<int>(in.Unsigned(2));
    const auto column = static_cast<int>(in.Unsigned(1));
    grade.code = static_cast<char>(in.Unsigned(1));
    if (!version.first) {
        grade.kind = static_cast<RecordKind>(in.Unsigned(1));
        // Only these four kind characters are accepted; the first journals carry no kind byte.
        if (std::string_view("N+UR").find(static_cast<char>(grade.kind)) ==
            std::string_view::npos) {
            in.Fail("una nota no dice cómo se guardó");
        }
    }
    // The length is checked before the ranges, so an overlong record is reported as such.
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

// Reads the records of a journal one by one, telling a crash's trace in the last record from
// damage, which it throws.
class RecordWalker {
  public:
    RecordWalker(std::string_view bytes, Version version) : bytes_(bytes), version_(version) {}

    std::size_t Offset() const { return offset_; }
    Version version() const { return version_; }

    // The body of the next whole record whose checksum holds, or nothing when the bytes end with
    // a crash's trace (or nothing at all).
    std::optional<std::string_view> Next(bool is_start) {
        const std::size_t left = bytes_.size() - offset_;
        // Fewer than four bytes left is a crash's trace, except where the start record should be.
        if (left < kFrame) {
            Expect(!is_start, "el diario termina antes de su estado inicial");
            return std::nullopt;
        }
        const std::uint32_t length = LittleEndian32(bytes_.substr(offset_, kFrame));
        // Lengths are checked before being trusted: a start up to kLongestStart, anything else
        // exactly a grade or end body. A garbled length is damage, not truncation.
        Expect(is_start ? length > 0 && length <= kLongestStart
                        : length == version_.GradeBody() || length == kEndBody,
               "la longitud de un registro está dañada");
        // Widened so that the sum cannot overflow; a grade body of 16 needs 24 bytes left.
        if (left < std::uint64_t{length} + 2 * kFrame) {
            Expect(!is_start, "el estado inicial está cortado");
            return std::nullopt;  // cut short by a crash during its write
        }
        const std::string_view record = bytes_.substr(offset_, kFrame + length);
        if (LittleEndian32(bytes_.substr(offset_ + kFrame + length, kFrame)) !=
            Checksum(record, version_)) {
            Expect(!is_start, "el estado inicial está dañado");
            // Garbled by a crash only if it was the last record written.
            Expect(left - length - 2 * kFrame < version_.GradeRecordSize(),
                   "un registro está dañado");
            return std::nullopt;
        }
        offset_ += length + 2 * kFrame;
        return record.substr(kFrame);
    }

    bool AtEnd() const { return offset_ == bytes_.size(); }

    // Damage at the record that starts at the walker's offset (or at the last byte, for bytes
    // that end right there).
    void Expect(bool holds, const char* what) const {
        if (!holds) {
            // Positions are the record's start offset plus one, capped at the byte count.
            throw FileError{std::min(offset_ + 1, bytes_.size()), what};
        }
    }

  private:
    static std::uint32_t LittleEndian32(std::string_view bytes) {
        return static_cast<std::uint32_t>(LittleEndian(bytes));
    }

    std::string_view bytes_;
    Version version_;
    // Both signatures are the same size, so reading starts right after either.
    std::size_t offset_ = kSignature.size();
};

// The start record, then grades up to the end of the bytes, the end record or damage.
void ReadRecords(RecordWalker& walker, JournalContents& contents) {
    const std::size_t start_at = walker.Offset() + 1;
    // Next(true) never gives nothing: each of its nothing paths is guarded by an Expect that
    // throws for the start.
    const std::string_view start = *walker.Next(true);
    BodyReader start_in(start, start_at);
    if (start.front() != kStartRecord) {
        start_in.Fail("el diario no empieza por el estado inicial");
    }
    contents.start = ReadStart(start_in, walker.version());
    // The length of whole valid records read so far; any bytes beyond are a crash's trace or
    // damage.
    contents.whole_length = walker.Offset();
    for (;;) {
        const std::size_t at = walker.Offset() + 1;
        const std::optional<std::string_view> body = walker.Next(false);
        if (!body) {
            return;
        }
        BodyReader in(*body, at);
        if (body->front() == kGradeRecord) {
            contents.grades.push_back(ReadGrade(in, contents.start->state, walker.version()));
            // A first record that continues a step has no step to continue.
            if (contents.grades.size() == 1 &&
                contents.grades.front().kind == RecordKind::kSameStep) {
                in.Fail("la primera nota sigue a un paso que el diario no tiene");
            }
        } else if (body->front() == kEndRecord) {
            contents.ended = true;
        } else {
            in.Fail("un registro no es una nota");
        }
        contents.whole_length = walker.Offset();
        if (contents.ended) {
            // After the end record no bytes may follow.
            walker.Expect(walker.AtEnd(), "hay datos después del final del diario");
            return;
        }
    }
}

}  // namespace

Text EncodeJournalStart(const JournalStart& start) {
    const SessionState& state = start.state;
    BodyWriter out(kStartRecord);
    out.Signed(start.time_ms, 8);
    out.Unsigned(static_cast<std::uint8_t>(state.source), 1);
    out.Bytes(state.version);
    out.Bytes(state.grades_file);
    out.Signed(state.grades_file_written_ms, 8);
    out.Bytes(state.report_folder);
    WriteSheet(out, state.sheet);
    WriteEntries(out, state.index.students);
    WriteEntries(out, state.index.situations);
    out.Signed(state.student, 4);
    out.Signed(state.situation, 4);
    WriteSavedGrades(out, start.saved);
    WriteHistory(out, start.history);
    out.Unsigned(start.continues.size(), 4);
    for (const std::string& name : start.continues) {
        out.Bytes(name);
    }
    // Always written with the current signature; the fields follow ReadStart's order for that
    // version.
    return Text(kSignature) + out.Record(*VersionOf(kSignature));
}

Text EncodeJournalGrade(const JournalGrade& grade) {
    BodyWriter out(kGradeRecord);
    out.Signed(grade.time_ms, 8);
    out.Unsigned(static_cast<std::uint64_t>(grade.student), 2);
    out.Unsigned(static_cast<std::uint64_t>(grade.situation), 2);
    out.Unsigned(static_cast<std::uint64_t>(grade.column), 1);
    out.Unsigned(static_cast<unsigned char>(grade.code), 1);
    out.Unsigned(static_cast<unsigned char>(grade.kind), 1);
    // Carries no signature; it is appended after the start record.
    return out.Record(*VersionOf(kSignature));
}

Text EncodeJournalEnd(std::int64_t time_ms, std::string_view like) {
    // `like` is the journal's leading bytes, so the end record gets that journal's checksum form;
    // an unknown signature falls back to the current one.
    const std::optional<Version> version = VersionOf(like.substr(0, kSignature.size()));
    BodyWriter out(kEndRecord);
    out.Signed(time_ms, 8);
    return out.Record(version.value_or(*VersionOf(kSignature)));
}

int JournalContents::Unsaved() const {
    if (!start) {
        return 0;
    }
    // Replays the records, then counts codes that differ from the baseline, plus the first
    // journals' stored count.
    const ReplayedJournal replayed = Replay(*this);
    return DifferingGrades(replayed.state.sheet, replayed.saved, replayed.state.index) +
           start->first_journals_unsaved;
}

std::int64_t JournalContents::LastTime() const {
    if (!grades.empty()) {
        return grades.back().time_ms;
    }
    return start ? start->time_ms : 0;
}

JournalContents DecodeJournal(std::string_view bytes) {
    JournalContents contents;
    const std::optional<Version> version = VersionOf(bytes.substr(0, kSignature.size()));
    if (!version) {
        // Position 0 for empty bytes, otherwise 1, the first byte.
        contents.damage =
            FileError{bytes.empty() ? 0u : 1u, "no es un diario de recuperación de este programa"};
        return contents;
    }
    RecordWalker walker(bytes, *version);
    try {
        ReadRecords(walker, contents);
    } catch (const FileError& error) {
        // Records read before the damage stay in `contents`.
        contents.damage = error;
    }
    return contents;
}

ReplayedJournal Replay(const JournalContents& contents) {
    if (!contents.start) {
        // Not `return {}`: clang 14 crashes on value-initialising a sheet.
        ReplayedJournal nothing;
        return nothing;
    }
    // The entries are used unchecked, since ReadGrade checked them against this same start state.
    ReplayedJournal replayed{contents.start->state, contents.start->saved, contents.start->history};
    SessionState& state = replayed.state;
    // A step's first record fixes how the rest came. For example, an undo of three changes written
    // as one kUndo record and two kSameStep records moves the history once and writes three codes.
    RecordKind walking = RecordKind::kNewStep;  // how the records of the current step came
    for (const JournalGrade& grade : contents.grades) {
        const IndexEntry& student = state.index.students[grade.student];
        const IndexEntry& situation = state.index.situations[grade.situation];
        char& code = state.sheet.tblEstudiantes[student.datum][grade.column][situation.datum];
        // The before code is taken from the sheet before it is overwritten below.
        const GradeChange change{grade.student, grade.situation, grade.column, code, grade.code};
        if (grade.kind != RecordKind::kSameStep) {
            walking = grade.kind;
        }
        // A new step is the changes of its records; an undo or a redo walks the history.
        if (grade.kind == RecordKind::kNewStep) {
            replayed.history.Record({{change}});
        } else if (grade.kind == RecordKind::kSameStep && walking == RecordKind::kNewStep) {
            replayed.history.Extend(change);
        } else if (grade.kind == RecordKind::kUndo) {
            replayed.history.Undone();
        } else if (grade.kind == RecordKind::kRedo) {
            replayed.history.Redone();
        }
        code = grade.code;
        // Each record also moves the selection to its answer, as a walk in the history does.
        state.student = grade.student;
        state.situation = grade.situation;
        state.sheet.intEstudiante = static_cast<std::int16_t>(student.datum);
        state.sheet.intSituacion = static_cast<std::int16_t>(situation.datum + 1);
    }
    return replayed;
}

}  // namespace zem
