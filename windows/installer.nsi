; The installer of Vorgicaciones del ZEM: Spanish, for the current user only (no administrator
; rights), in %LOCALAPPDATA%\Programs\Vorgicaciones, with a Start-menu entry and an uninstaller
; listed among the user's programs. The uninstaller removes exactly the files this installer
; wrote, so the grader's files and the program's data folder stay.
;
; makensis -DVERSION=... -DSOURCE=<laid-out folder> -DICON=<.ico> -DFILES=<folder of the two
;          lists package.sh writes> -DOUTFILE=<setup.exe> installer.nsi
; A 64-bit installer, as the program is: it also runs under a wine without 32-bit support.
Target amd64-unicode
!include "MUI2.nsh"

!define NAME "Vorgicaciones del ZEM"
!define PROGRAM "vorgicaciones.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorgicaciones"

Name "${NAME}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Vorgicaciones"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION4}"
; 3082: Spanish (International sort), the language of the pages below.
VIAddVersionKey /LANG=3082 "ProductName" "${NAME}"
VIAddVersionKey /LANG=3082 "FileDescription" "Instalador de ${NAME}"
VIAddVersionKey /LANG=3082 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=3082 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=3082 "LegalCopyright" "ZEM"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "¿Deja la instalación de ${NAME} sin terminar?"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_FINISHPAGE_RUN_TEXT "&Abrir ${NAME}"
; The pages' texts in the program's own Spanish ("computadora", "carpeta"), the titles with
; nothing after their last word.
!define MUI_WELCOMEPAGE_TITLE "Instalación de ${NAME}"
!define MUI_WELCOMEPAGE_TEXT "Este asistente instala ${NAME} ${VERSION} en su computadora, sólo \
    para su usuario: no hacen falta permisos de administrador.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_TEXT "Carpeta de instalación"
!define MUI_PAGE_HEADER_SUBTEXT "Elija la carpeta donde instalar ${NAME}."
!define MUI_DIRECTORYPAGE_TEXT_TOP "${NAME} se instalará en esta carpeta. Para instalarlo en otra, \
    pulse Examinar y elíjala. $_CLICK"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Carpeta de destino"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "${NAME} quedó instalado"
!define MUI_FINISHPAGE_TEXT "${NAME} quedó instalado en su computadora; lo encuentra en el menú \
    Inicio.$\r$\n$\r$\nPulse Terminar para cerrar este asistente."
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SpanishInternational"

Section "Instalar"
    SetShellVarContext current
    !include "${FILES}\install-files.nsh"
    WriteUninstaller "$INSTDIR\desinstalar.exe"
    ; A shortcut starts its program in the output folder of the moment it is made: the grader's
    ; documents, where the program's files belong, never the program's own folder.
    SetOutPath "$DOCUMENTS"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "ZEM"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\desinstalar.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\desinstalar.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${NAME}.lnk"
    !include "${FILES}\uninstall-files.nsh"
    Delete "$INSTDIR\desinstalar.exe"
    ; Only when empty: a file the grader saved here keeps the folder.
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
