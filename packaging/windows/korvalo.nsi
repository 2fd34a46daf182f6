; SetupKorvalo.exe: Korvalo into Program Files, with a Start-menu entry and an
; uninstaller. The user's data folder (%APPDATA%\Korvalo) is theirs: neither
; the installer nor the uninstaller touches it. Silent with /S.
;   makensis -DSTAGE=<staged tree> -DVERSION=<x.y.z> -DICONE=<korvalo.ico> -DSORTIE=<SetupKorvalo.exe> korvalo.nsi
; The staged tree (packaging/windows/construit.sh) is bin\, share\korvalo\
; and translations\.

; A 64-bit installer, as the programs are (and Wine without its 32-bit part runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "x64.nsh"

!ifndef STAGE
  !error "STAGE, VERSION, ICONE and SORTIE must be given with -D"
!endif
!ifndef VERSION
  !error "STAGE, VERSION, ICONE and SORTIE must be given with -D"
!endif
!ifndef ICONE
  !error "STAGE, VERSION, ICONE and SORTIE must be given with -D"
!endif
!ifndef SORTIE
  !error "STAGE, VERSION, ICONE and SORTIE must be given with -D"
!endif

!define CLE_DESINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvalo"

Name "Korvalo"
OutFile "${SORTIE}"
InstallDir "$PROGRAMFILES64\Korvalo"
RequestExecutionLevel admin
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Korvalo"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Korvalo"
VIAddVersionKey /LANG=0 "LegalCopyright" "Korvalo"

!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Korvalo needs 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Korvalo"
  SetShellVarContext all
  ; An earlier version's files go first, so that none is left over.
  RMDir /r "$INSTDIR\bin"
  RMDir /r "$INSTDIR\share"
  RMDir /r "$INSTDIR\translations"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Korvalo.lnk" "$INSTDIR\bin\korvalo.exe" "" "$INSTDIR\bin\korvalo.exe" 0
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayName" "Korvalo"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "Publisher" "Korvalo"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayIcon" "$INSTDIR\bin\korvalo.exe"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${CLE_DESINSTALLATION}" "NoModify" 1
  WriteRegDWORD HKLM "${CLE_DESINSTALLATION}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Korvalo.lnk"
  ; Only what the installer put there; the data folder under %APPDATA% stays.
  RMDir /r "$INSTDIR\bin"
  RMDir /r "$INSTDIR\share"
  RMDir /r "$INSTDIR\translations"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${CLE_DESINSTALLATION}"
SectionEnd
