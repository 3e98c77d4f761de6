/*
 * Reads the command line into AcuerdoOptions in one pass, stopping at the first usage error and
 * returning it as a UsageError instead.
 */
#include "tools/AcuerdoOptions.h"

namespace zem {

namespace {

// A lone "-" is not an option, so it falls through and may become the folder's name.
bool IsOption(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
}

bool IsHelp(const QString& argument) {
    return argument == QLatin1String("-h") || argument == QLatin1String("--help");
}

}  // namespace

std::variant<AcuerdoOptions, UsageError> ParseAcuerdoArguments(const QStringList& arguments) {
    AcuerdoOptions options;
    bool options_ended = false;
    bool output_given = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Help returns at once and skips every later argument, even ones that would be errors.
        if (!options_ended && IsHelp(argument)) {
            options.help = true;
            return options;
        } else if (!options_ended && argument == QLatin1String("--")) {
            options_ended = true;
        } else if (!options_ended && argument == QLatin1String("-o")) {
            if (output_given) {
                return UsageError{QStringLiteral("la opción -o va una sola vez")};
            }
            // An empty value after -o is rejected here, because an empty output means the standard
            // output.
            if (i + 1 == arguments.size() || arguments[i + 1].isEmpty()) {
                return UsageError{QStringLiteral("falta el nombre del archivo después de -o")};
            }
            options.output = arguments[++i];
            output_given = true;
        } else if (!options_ended && IsOption(argument)) {
            return UsageError{QStringLiteral("opción desconocida: %1").arg(argument)};
        } else if (!options.folder.isEmpty()) {
            return UsageError{
                QStringLiteral("sobra el argumento %1: se lee una sola carpeta").arg(argument)};
        } else if (argument.isEmpty()) {
            return UsageError{QStringLiteral("el nombre de la carpeta está vacío")};
        } else {
            options.folder = argument;
        }
    }
    if (options.folder.isEmpty()) {
        return UsageError{QStringLiteral("falta la carpeta")};
    }
    return options;
}

}  // namespace zem
