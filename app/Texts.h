#pragma once

// The window's fixed Spanish texts (UTF-8), each used in more than one place or worth a name.
namespace zem::texts {

inline constexpr char kCaptionPrefix[] = "Vorgicaciones del ZEM - v";
inline constexpr char kAttention[] = "Atención!";
inline constexpr char kStartupQuestion[] =
    "Ha guardado ya en disco alguna vorgicación para este ZEM ? ";
inline constexpr char kResetWarning[] = "Perderá todos los valores que no haya grabado!";
inline constexpr char kSaveQuestion[] = "Graba ?";
inline constexpr char kSaveAnyway[] = " Graba igualmente ? ";
inline constexpr char kIncomplete[] = "Vorgicación incompleta.";
inline constexpr char kInconsistent[] = "Vorgicación inconsistente.";
inline constexpr char kComplete[] = "Vorgicación completa!";
inline constexpr char kCompleteTitle[] = "Atención !";

// Header labels: the prefix each shows before its text.
inline constexpr char kIdZEM[] = "ZEM: ";
inline constexpr char kFecha[] = "Fecha: ";
inline constexpr char kCorrector[] = "Corrector: ";
inline constexpr char kIdCorrConfig[] = "Id. Corr.: ";  // after a configuration, and cleared
inline constexpr char kIdCorrGrades[] = "Id Corr.: ";   // after a grades file
inline constexpr char kCorrNo[] = "Corr. 1/2: ";

}  // namespace zem::texts
