#include "platform/DialogWords.h"

#include <array>
#include <string_view>

namespace zem {

namespace {

struct Words {
    std::string_view context;
    std::string_view source;
    const char* text;  // UTF-8
};

// Access letters stay unique where the texts show together: the dialog's "&Nombre del archivo:"
// beside "&Abrir" or "&Guardar"; "&ocultos" in the context menu beside "Cambia&r de nombre",
// "&Borrar" and "&Nueva carpeta".
constexpr std::array kWords = {
    Words{"QFileDialog", "File &name:", "&Nombre del archivo:"},
    Words{"QFileDialog", "Files of type:", "Archivos de tipo:"},
    Words{"QFileDialog", "All Files (*)", "Todos los archivos (*)"},
    Words{"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
          "%1\nNo se encontró el archivo.\nVerifique que el nombre del archivo sea correcto."},
    Words{"QFileDialog",
          "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
          "%1\nNo se encontró la carpeta.\nVerifique que el nombre de la carpeta sea correcto."},
    Words{"QFileDialog", "%1 already exists.\nDo you want to replace it?",
          "El archivo %1 ya existe.\n¿Desea reemplazarlo?"},
    Words{"QFileDialog", "Could not delete directory.", "No se pudo borrar la carpeta."},
    Words{"QFileDialog", "Directories", "Carpetas"},
    Words{"QFileDialog", "Directory:", "Carpeta:"},
    Words{"QFileDialog", "Find Directory", "Buscar carpeta"},
    Words{"QFileDialog", "Parent Directory", "Carpeta superior"},
    Words{"QFileDialog", "Go to the parent directory", "Ir a la carpeta superior"},
    Words{"QFileDialog", "Show &hidden files", "Mostrar los archivos &ocultos"},
    Words{"QFileDialog", "File Folder", "Carpeta de archivos"},
    Words{"QFileDialog", "My Computer", "Computadora"},
    Words{"QFileSystemModel", "Invalid filename", "Nombre de archivo no válido"},
    Words{"QFileSystemModel", "My Computer", "Computadora"},
    Words{"QFileSystemModel", "Computer", "Computadora"},
    // The type column of the dialog's detail view; Qt's catalogue has none of these.
    Words{"QAbstractFileIconProvider", "Drive", "Unidad"},
    Words{"QAbstractFileIconProvider", "File Folder", "Carpeta de archivos"},
    Words{"QAbstractFileIconProvider", "Folder", "Carpeta"},
    Words{"QAbstractFileIconProvider", "Shortcut", "Acceso directo"},
    Words{"QAbstractFileIconProvider", "File", "Archivo"},
    Words{"QAbstractFileIconProvider", "Unknown", "Desconocido"},
};

}  // namespace

// Asked for every text of every widget, from the file dialog's worker thread too: it only reads
// the table.
QString DialogWords::translate(const char* context, const char* source_text, const char*,
                               int) const {
    if (context == nullptr || source_text == nullptr) {
        return {};
    }
    const std::string_view asked_context(context);
    const std::string_view asked_source(source_text);
    for (const Words& words : kWords) {
        if (words.context == asked_context && words.source == asked_source) {
            return QString::fromUtf8(words.text);
        }
    }
    return {};  // a null text sends Qt on to its own catalogue
}

}  // namespace zem
