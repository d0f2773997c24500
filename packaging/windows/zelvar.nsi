; The Zelvar installer for 64-bit Windows. Built by packaging/windows/package, which passes
; VERSION, FILES_DIR (the file lists install-files.nsh and uninstall-files.nsh), SIZE_KB, ICON
; and OUTFILE.

Unicode true
; The default x86 stub runs 64-bit programs' installers in a 32-bit view of the system.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"

Name "Zelvar ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Zelvar"
InstallDirRegKey HKLM "Software\Zelvar" "InstallDir"
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelvar"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\zelvar.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; Persian on a Persian Windows, English elsewhere.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Farsi"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Zelvar"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Zelvar installer"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "The Zelvar developers (MIT)"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Zelvar"
  !include "${FILES_DIR}\install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Zelvar.lnk" "$INSTDIR\zelvar.exe" "" "$INSTDIR\zelvar.exe" 0

  ; Project files open in Zelvar.
  WriteRegStr HKLM "Software\Classes\.zelvar" "" "Zelvar.Project"
  WriteRegStr HKLM "Software\Classes\Zelvar.Project" "" "Zelvar project"
  WriteRegStr HKLM "Software\Classes\Zelvar.Project\DefaultIcon" "" "$INSTDIR\zelvar.exe,0"
  WriteRegStr HKLM "Software\Classes\Zelvar.Project\shell\open\command" "" \
    '"$INSTDIR\zelvar.exe" "%1"'
  ; SHCNE_ASSOCCHANGED: Explorer shows the new icon at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKLM "Software\Zelvar" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Zelvar"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Zelvar developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zelvar.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  !include "${FILES_DIR}\uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Zelvar.lnk"

  ; The association only while it still names this program.
  ReadRegStr $0 HKLM "Software\Classes\.zelvar" ""
  StrCmp $0 "Zelvar.Project" 0 +2
    DeleteRegKey HKLM "Software\Classes\.zelvar"
  DeleteRegKey HKLM "Software\Classes\Zelvar.Project"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  DeleteRegKey HKLM "Software\Zelvar"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
