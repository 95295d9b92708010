; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, made by scripts/windows with Debian's nsis:
;   makensis -DVERSION=2.0 -DSTAGE=<the release folder> -DOUTFILE=<setup.exe> -DICON=<vantrel.ico> vantrel.nsi
; Installs for every user under Program Files, with a Start-menu shortcut, an
; uninstaller listed in Add/Remove Programs and "Open with Vantrel" for euro.cfg.
; /S installs (and uninstalls) silently.
Unicode true
; 64-bit: a 32-bit installer would land in Program Files (x86) and the 32-bit registry.
Target amd64-unicode

!include "MUI2.nsh"

!define APP "Vantrel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantrel"
!define APP_PATH_KEY "Software\Microsoft\Windows\CurrentVersion\App Paths\vantrel.exe"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ManifestDPIAware true

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "The Vantrel developers"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\vantrel.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\COPYING.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "Vantrel"
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\vantrel.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Vantrel developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vantrel.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegStr HKLM "${APP_PATH_KEY}" "" "$INSTDIR\vantrel.exe"

    ; "Open with Vantrel" on .cfg files (euro.cfg among them), beside what opens them now.
    WriteRegStr HKLM "Software\Classes\Applications\vantrel.exe" "FriendlyAppName" "${APP}"
    WriteRegStr HKLM "Software\Classes\Applications\vantrel.exe\shell\open\command" "" '"$INSTDIR\vantrel.exe" "%1"'
    WriteRegStr HKLM "Software\Classes\Applications\vantrel.exe\SupportedTypes" ".cfg" ""
    WriteRegStr HKLM "Software\Classes\.cfg\OpenWithList\vantrel.exe" "" ""
    WriteRegStr HKLM "Software\Classes\SystemFileAssociations\.cfg\shell\Vantrel" "" "Open with Vantrel"
    WriteRegStr HKLM "Software\Classes\SystemFileAssociations\.cfg\shell\Vantrel" "Icon" "$INSTDIR\vantrel.exe"
    WriteRegStr HKLM "Software\Classes\SystemFileAssociations\.cfg\shell\Vantrel\command" "" '"$INSTDIR\vantrel.exe" "%1"'
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${APP}.lnk"
    DeleteRegKey HKLM "Software\Classes\SystemFileAssociations\.cfg\shell\Vantrel"
    DeleteRegKey HKLM "Software\Classes\.cfg\OpenWithList\vantrel.exe"
    DeleteRegKey HKLM "Software\Classes\Applications\vantrel.exe"
    DeleteRegKey HKLM "${APP_PATH_KEY}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ; Only what the installer put there: a folder the user added files to stays.
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\styles"
    RMDir /r "$INSTDIR\translations"
    Delete "$INSTDIR\*.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\qt.conf"
    Delete "$INSTDIR\COPYING.txt"
    RMDir "$INSTDIR"
SectionEnd
