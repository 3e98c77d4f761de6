#include "files/SystemErrors.h"

#include <cerrno>
#include <cstring>

namespace zem {

std::string SystemErrorText(int error) {
    switch (error) {
        case ENOENT:
            return "no existe";
        case EACCES:
        case EPERM:
            return "no tiene permiso";
        case EROFS:
            return "el disco es de sólo lectura";
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
        case EFBIG:
            return "el disco está lleno";
        case EISDIR:
            return "es una carpeta, no un archivo";
        case ENOTDIR:
            return "una parte del camino no es una carpeta";
        case ENAMETOOLONG:
            return "el nombre es demasiado largo";
        case EBUSY:
        case ETXTBSY:
            return "otro programa lo está usando";
        default:
            return std::strerror(error);
    }
}

}  // namespace zem
