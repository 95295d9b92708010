; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, made by scripts/windows with Debian's nsis:
;   makensis -DVERSION=2.0 -DSTAGE=<the release folder> -DOUTFILE=<setup.exe> -DICON=<vantrel.ico>
;            -DREADME=<the README.txt of an installed Vantrel> vantrel.nsi
; Installs for every user under Program Files, with a Start-menu shortcut, an
; uninstaller listed in Add/Remove Programs and "Open with Vantrel" for euro.cfg,
; and (an option, on by default) Vantrel's folder on the user's PATH, so that a new
; command prompt finds vantrel-cli. Speaks the system's language where it is one
; of Vantrel's. /S installs (and uninstalls) silently.
Unicode true
; 64-bit: a 32-bit installer would land in Program Files (x86) and the 32-bit registry.
Target amd64-unicode

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"

!define APP "Vantrel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantrel"
!define APP_PATH_KEY "Software\Microsoft\Windows\CurrentVersion\App Paths\vantrel.exe"
!define ENVIRONMENT_KEY "Environment"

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
; The GPL is shown for information: it asks nothing of the user, so Next, not "I Agree".
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceIsInformation)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\COPYING.txt"
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; Started as the user, not from this elevated installer: an elevated window takes
; no files dragged from Explorer.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartAsUser
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English first: the language for a system whose language is none of these.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Danish"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Norwegian"
!insertmacro MUI_LANGUAGE "Portuguese"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Swedish"

LangString LicenceIsInformation ${LANG_ENGLISH} "Vantrel is free software. This licence gives you the right to use, share and change it; you need not accept it to install Vantrel."
LangString LicenceIsInformation ${LANG_DANISH} "Vantrel er fri software. Licensen giver dig ret til at bruge, dele og ændre programmet; du behøver ikke acceptere den for at installere Vantrel."
LangString LicenceIsInformation ${LANG_DUTCH} "Vantrel is vrije software. Deze licentie geeft u het recht het te gebruiken, te delen en te wijzigen; u hoeft haar niet te aanvaarden om Vantrel te installeren."
LangString LicenceIsInformation ${LANG_FRENCH} "Vantrel est un logiciel libre. Cette licence vous donne le droit de l'utiliser, de le partager et de le modifier ; vous n'avez pas à l'accepter pour installer Vantrel."
LangString LicenceIsInformation ${LANG_GERMAN} "Vantrel ist freie Software. Diese Lizenz gibt Ihnen das Recht, es zu benutzen, weiterzugeben und zu ändern; Sie müssen sie nicht annehmen, um Vantrel zu installieren."
LangString LicenceIsInformation ${LANG_ITALIAN} "Vantrel è software libero. Questa licenza ti dà il diritto di usarlo, condividerlo e modificarlo; non devi accettarla per installare Vantrel."
LangString LicenceIsInformation ${LANG_NORWEGIAN} "Vantrel er fri programvare. Lisensen gir deg rett til å bruke, dele og endre programmet; du trenger ikke godta den for å installere Vantrel."
LangString LicenceIsInformation ${LANG_PORTUGUESE} "O Vantrel é software livre. Esta licença dá-lhe o direito de o usar, partilhar e alterar; não precisa de a aceitar para instalar o Vantrel."
LangString LicenceIsInformation ${LANG_SPANISH} "Vantrel es software libre. Esta licencia le da derecho a usarlo, compartirlo y modificarlo; no necesita aceptarla para instalar Vantrel."
LangString LicenceIsInformation ${LANG_SWEDISH} "Vantrel är fri programvara. Licensen ger dig rätt att använda, dela och ändra programmet; du behöver inte godkänna den för att installera Vantrel."

LangString PathSection ${LANG_ENGLISH} "vantrel-cli on the PATH"
LangString PathSection ${LANG_DANISH} "vantrel-cli i PATH"
LangString PathSection ${LANG_DUTCH} "vantrel-cli in het PATH"
LangString PathSection ${LANG_FRENCH} "vantrel-cli dans le PATH"
LangString PathSection ${LANG_GERMAN} "vantrel-cli im PATH"
LangString PathSection ${LANG_ITALIAN} "vantrel-cli nel PATH"
LangString PathSection ${LANG_NORWEGIAN} "vantrel-cli i PATH"
LangString PathSection ${LANG_PORTUGUESE} "vantrel-cli no PATH"
LangString PathSection ${LANG_SPANISH} "vantrel-cli en el PATH"
LangString PathSection ${LANG_SWEDISH} "vantrel-cli i PATH"

LangString PathTooLong ${LANG_ENGLISH} "Your PATH is too long to be changed safely; add or remove $INSTDIR by hand."
LangString PathTooLong ${LANG_DANISH} "Din PATH er for lang til at blive ændret sikkert; tilføj eller fjern $INSTDIR manuelt."
LangString PathTooLong ${LANG_DUTCH} "Uw PATH is te lang om veilig te wijzigen; voeg $INSTDIR met de hand toe of verwijder het."
LangString PathTooLong ${LANG_FRENCH} "Votre PATH est trop long pour être modifié sans risque ; ajoutez ou retirez $INSTDIR à la main."
LangString PathTooLong ${LANG_GERMAN} "Ihr PATH ist zu lang, um ihn sicher zu ändern; fügen Sie $INSTDIR von Hand hinzu oder entfernen Sie es."
LangString PathTooLong ${LANG_ITALIAN} "Il tuo PATH è troppo lungo per modificarlo in sicurezza; aggiungi o togli $INSTDIR a mano."
LangString PathTooLong ${LANG_NORWEGIAN} "PATH-en din er for lang til å endres trygt; legg til eller fjern $INSTDIR for hånd."
LangString PathTooLong ${LANG_PORTUGUESE} "O seu PATH é demasiado longo para ser alterado com segurança; acrescente ou retire $INSTDIR à mão."
LangString PathTooLong ${LANG_SPANISH} "Su PATH es demasiado largo para modificarlo con seguridad; añada o quite $INSTDIR a mano."
LangString PathTooLong ${LANG_SWEDISH} "Din PATH är för lång för att ändras säkert; lägg till eller ta bort $INSTDIR för hand."

; The verb on the right-click menu of .cfg files, in the language installed in.
LangString OpenWith ${LANG_ENGLISH} "Open with Vantrel"
LangString OpenWith ${LANG_DANISH} "Åbn med Vantrel"
LangString OpenWith ${LANG_DUTCH} "Openen met Vantrel"
LangString OpenWith ${LANG_FRENCH} "Ouvrir avec Vantrel"
LangString OpenWith ${LANG_GERMAN} "Mit Vantrel öffnen"
LangString OpenWith ${LANG_ITALIAN} "Apri con Vantrel"
LangString OpenWith ${LANG_NORWEGIAN} "Åpne med Vantrel"
LangString OpenWith ${LANG_PORTUGUESE} "Abrir com o Vantrel"
LangString OpenWith ${LANG_SPANISH} "Abrir con Vantrel"
LangString OpenWith ${LANG_SWEDISH} "Öppna med Vantrel"

; Uninstall: the versions each user's Vantrel kept stay unless the user says otherwise ($R0 names the folder).
LangString HistoryKept ${LANG_ENGLISH} "Vantrel keeps the versions saved of your euro.cfg files in $R0. Uninstalling leaves them there.$\r$\n$\r$\nRemove them too?"
LangString HistoryKept ${LANG_DANISH} "Vantrel gemmer de gemte versioner af dine euro.cfg-filer i $R0. Afinstallationen lader dem blive der.$\r$\n$\r$\nSkal de også fjernes?"
LangString HistoryKept ${LANG_DUTCH} "Vantrel bewaart de opgeslagen versies van uw euro.cfg-bestanden in $R0. Verwijderen laat ze daar staan.$\r$\n$\r$\nOok deze verwijderen?"
LangString HistoryKept ${LANG_FRENCH} "Vantrel garde les versions enregistrées de vos fichiers euro.cfg dans $R0. La désinstallation les y laisse.$\r$\n$\r$\nLes supprimer aussi ?"
LangString HistoryKept ${LANG_GERMAN} "Vantrel bewahrt die gesicherten Versionen Ihrer euro.cfg-Dateien in $R0 auf. Die Deinstallation lässt sie dort.$\r$\n$\r$\nAuch sie entfernen?"
LangString HistoryKept ${LANG_ITALIAN} "Vantrel conserva le versioni salvate dei tuoi file euro.cfg in $R0. La disinstallazione le lascia lì.$\r$\n$\r$\nRimuovere anche quelle?"
LangString HistoryKept ${LANG_NORWEGIAN} "Vantrel tar vare på de lagrede versjonene av euro.cfg-filene dine i $R0. Avinstalleringen lar dem ligge der.$\r$\n$\r$\nFjerne dem også?"
LangString HistoryKept ${LANG_PORTUGUESE} "O Vantrel guarda as versões gravadas dos seus ficheiros euro.cfg em $R0. A desinstalação deixa-as lá.$\r$\n$\r$\nRemovê-las também?"
LangString HistoryKept ${LANG_SPANISH} "Vantrel guarda las versiones guardadas de sus archivos euro.cfg en $R0. La desinstalación las deja ahí.$\r$\n$\r$\n¿Quitarlas también?"
LangString HistoryKept ${LANG_SWEDISH} "Vantrel behåller de sparade versionerna av dina euro.cfg-filer i $R0. Avinstallationen lämnar dem kvar där.$\r$\n$\r$\nTa bort dem också?"

LangString HistoryLeft ${LANG_ENGLISH} "History kept: $R0"
LangString HistoryLeft ${LANG_DANISH} "Historikken bevaret: $R0"
LangString HistoryLeft ${LANG_DUTCH} "Geschiedenis bewaard: $R0"
LangString HistoryLeft ${LANG_FRENCH} "Historique conservé : $R0"
LangString HistoryLeft ${LANG_GERMAN} "Verlauf behalten: $R0"
LangString HistoryLeft ${LANG_ITALIAN} "Cronologia conservata: $R0"
LangString HistoryLeft ${LANG_NORWEGIAN} "Historikken beholdt: $R0"
LangString HistoryLeft ${LANG_PORTUGUESE} "Histórico mantido: $R0"
LangString HistoryLeft ${LANG_SPANISH} "Historial conservado: $R0"
LangString HistoryLeft ${LANG_SWEDISH} "Historiken behållen: $R0"

Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "Vantrel" SecVantrel
    SectionIn RO
    SetOutPath "$INSTDIR"
    File /r /x README.txt "${STAGE}\*.*"
    ; Not the zip's README, which has the user put the folder on PATH by hand.
    File "/oname=README.txt" "${README}"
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
    WriteRegStr HKLM "Software\Classes\SystemFileAssociations\.cfg\shell\Vantrel" "" "$(OpenWith)"
    WriteRegStr HKLM "Software\Classes\SystemFileAssociations\.cfg\shell\Vantrel" "Icon" "$INSTDIR\vantrel.exe"
    WriteRegStr HKLM "Software\Classes\SystemFileAssociations\.cfg\shell\Vantrel\command" "" '"$INSTDIR\vantrel.exe" "%1"'
SectionEnd

; NSIS holds at most NSIS_MAX_STRLEN characters in a variable: a longer PATH would
; come back cut, so it is left as it is and the user told.
!define PATH_ROOM 1000
Var PathValue ; a PATH as the registry holds it, %VARIABLES% unexpanded
Var PathKept  ; the same without the entry looked for
Var PathFound ; "1" when it held that entry

; PathWithout: PathValue without its first entry equal to $R5 (in any case, as
; Windows compares paths) in PathKept, every other character as it was.
!macro PATH_WITHOUT prefix
Function ${prefix}PathWithout
    StrCpy $PathFound "0"
    StrCpy $PathKept ""
    StrCpy $R0 "$PathValue;"
    StrCpy $R3 "0" ; whether an entry was kept yet
    ${DoUntil} $R0 == ""
        StrCpy $R1 0
        ${Do}
            StrCpy $R2 $R0 1 $R1
            ${IfThen} $R2 == ";" ${|} ${Break} ${|}
            IntOp $R1 $R1 + 1
        ${Loop}
        StrCpy $R4 $R0 $R1
        IntOp $R1 $R1 + 1
        StrCpy $R0 $R0 "" $R1
        ${If} $PathFound == "0"
        ${AndIf} $R4 == $R5
            StrCpy $PathFound "1"
        ${ElseIf} $R3 == "0"
            StrCpy $PathKept $R4
            StrCpy $R3 "1"
        ${Else}
            StrCpy $PathKept "$PathKept;$R4"
        ${EndIf}
    ${Loop}
FunctionEnd
!macroend
!insertmacro PATH_WITHOUT ""
!insertmacro PATH_WITHOUT "un."

Section "$(PathSection)" SecPath
    StrCpy $R5 $INSTDIR
    ClearErrors
    ReadRegStr $PathValue HKCU "${ENVIRONMENT_KEY}" "Path"
    ${If} ${Errors}
        StrCpy $PathValue ""
        StrCpy $R6 1 ; no Path of the user's own before: uninstall removes the value
    ${Else}
        StrCpy $R6 0
    ${EndIf}
    Call PathWithout
    StrLen $R7 "$PathValue;$INSTDIR"
    ${If} $PathFound == "1"
        DetailPrint "PATH: $INSTDIR"
    ${ElseIf} $R7 > ${PATH_ROOM}
        DetailPrint "$(PathTooLong)"
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(PathTooLong)" /SD IDOK
    ${Else}
        ; At the end, with no empty entry: taking it off again gives the PATH as it was.
        StrCpy $R8 $PathValue 1 -1
        ${If} $R6 == 1
            StrCpy $PathValue "$INSTDIR"
        ${ElseIf} $R8 == ";"
            StrCpy $PathValue "$PathValue$INSTDIR;"
        ${Else}
            StrCpy $PathValue "$PathValue;$INSTDIR"
        ${EndIf}
        WriteRegExpandStr HKCU "${ENVIRONMENT_KEY}" "Path" $PathValue
        ; What uninstall takes off again: this entry, and the value if it made it.
        WriteRegStr HKLM "${UNINSTALL_KEY}" "PathEntry" "$INSTDIR"
        WriteRegDWORD HKLM "${UNINSTALL_KEY}" "PathCreated" $R6
        SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
    ${EndIf}
SectionEnd

Function StartAsUser
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\vantrel.exe"'
FunctionEnd

Section "Uninstall"
    ; The PATH entry the installer added, if it did, and nothing else of the PATH.
    ReadRegStr $R5 HKLM "${UNINSTALL_KEY}" "PathEntry"
    ${If} $R5 != ""
        ReadRegStr $PathValue HKCU "${ENVIRONMENT_KEY}" "Path"
        StrLen $R7 $PathValue
        ${If} $R7 > ${PATH_ROOM}
            DetailPrint "$(PathTooLong)"
            MessageBox MB_OK|MB_ICONEXCLAMATION "$(PathTooLong)" /SD IDOK
        ${Else}
            Call un.PathWithout
            ReadRegDWORD $R6 HKLM "${UNINSTALL_KEY}" "PathCreated"
            ${If} $PathFound == "1"
                ${If} $PathKept == ""
                ${AndIf} $R6 == 1
                    DeleteRegValue HKCU "${ENVIRONMENT_KEY}" "Path"
                ${Else}
                    WriteRegExpandStr HKCU "${ENVIRONMENT_KEY}" "Path" $PathKept
                ${EndIf}
                SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
            ${EndIf}
        ${EndIf}
    ${EndIf}

    Delete "$SMPROGRAMS\${APP}.lnk"
    DeleteRegKey HKLM "Software\Classes\SystemFileAssociations\.cfg\shell\Vantrel"
    DeleteRegKey HKLM "Software\Classes\.cfg\OpenWithList\vantrel.exe"
    ; The keys above them too when nothing else is in them: install may have made them.
    DeleteRegKey /ifempty /ifnovalues HKLM "Software\Classes\SystemFileAssociations\.cfg\shell"
    DeleteRegKey /ifempty /ifnovalues HKLM "Software\Classes\SystemFileAssociations\.cfg"
    DeleteRegKey /ifempty /ifnovalues HKLM "Software\Classes\.cfg\OpenWithList"
    DeleteRegKey /ifempty /ifnovalues HKLM "Software\Classes\.cfg"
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
    Delete "$INSTDIR\README.txt"
    RMDir "$INSTDIR"

    ; The versions kept are the user's own (in the account that uninstalls): said
    ; where they are, and removed only on Yes; a silent uninstall keeps them.
    SetShellVarContext current
    StrCpy $R0 "$LOCALAPPDATA\Vantrel\history"
    ${If} ${FileExists} "$R0\*.*"
        ${If} ${Cmd} `MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(HistoryKept)" /SD IDNO IDYES`
            RMDir /r "$R0"
            RMDir "$LOCALAPPDATA\Vantrel" ; only when nothing else of Vantrel's is in it
        ${Else}
            DetailPrint "$(HistoryLeft)"
        ${EndIf}
    ${EndIf}
    SetShellVarContext all
SectionEnd
