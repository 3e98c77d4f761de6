/*
 * Holds the two fixed Spanish texts of the command: the full help that RunAcuerdo prints on the
 * standard output for -h or --help, and the short hint that UsageFailure adds on the standard
 * error after each usage error.
 */
#include "tools/AcuerdoHelp.h"

namespace zem {

// Adjacent literals join into one static string, so the pointer stays valid for the whole run and
// is never freed. The text is UTF-8. The exit statuses it lists are kEveryFilePaired,
// kFilesLeftOut and kUsageError in AcuerdoRun.cpp, so a change to either side needs the same
// change on the other.
const char* AcuerdoHelpText() {
    return "Uso: vorgicaciones-acuerdo CARPETA [-o SALIDA.csv]\n"
           "\n"
           "Compara las vorgicaciones del corrector 1 y del corrector 2 de cada ZEM.\n"
           "\n"
           "Lee los archivos .zem y .z-- de CARPETA y de sus subcarpetas (la extensión en\n"
           "mayúsculas o minúsculas), junta los dos archivos de cada ZEM por el número de\n"
           "corrector que guarda cada uno (1 o 2) y escribe, para cada ZEM, una línea por\n"
           "situación y criterio y los totales de R, P, J y RPJ: pares de notas, acuerdo\n"
           "exacto y adyacente (%), kappa simple, lineal y cuadrático, diferencia media\n"
           "(corrector 1 menos corrector 2), diferencia media estandarizada, y respuestas\n"
           "NR de ambos o de uno solo. Los ZEM van en orden de identificación.\n"
           "\n"
           "La salida es un CSV que una planilla en castellano abre tal cual: UTF-8, \";\"\n"
           "entre campos y coma decimal. Una cifra que no se puede calcular queda vacía.\n"
           "\n"
           "  -o SALIDA.csv  escribe en SALIDA.csv en lugar de la salida estándar; el\n"
           "                 archivo se reemplaza entero, y sólo al terminar\n"
           "  -h, --help     muestra esta ayuda\n"
           "\n"
           "Un archivo que no se puede leer, un ZEM con un solo corrector o con dos\n"
           "archivos del mismo corrector se informan en la salida de errores, con el\n"
           "archivo y el motivo, y no detienen el resto. También se avisa de los\n"
           "estudiantes y situaciones que sólo un archivo incluye (no se comparan) y de\n"
           "las filas con otro nombre en cada archivo (se comparan). Nunca escribe junto\n"
           "a los archivos que lee.\n"
           "\n"
           "Estado de salida: 0 si se leyeron y emparejaron todos los archivos; 1 si no,\n"
           "o si no se pudo escribir la salida; 2 si la orden está mal escrita (opción\n"
           "desconocida, falta la carpeta o no existe, SALIDA.csv es uno de los archivos\n"
           "que se leen o su carpeta no existe).\n";
}

// Ends in a newline because UsageFailure prints it straight after its own message line, with
// nothing between.
const char* AcuerdoUsageHint() {
    return "Uso: vorgicaciones-acuerdo CARPETA [-o SALIDA.csv]; más detalles con --help.\n";
}

}  // namespace zem
