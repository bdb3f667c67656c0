# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# The Windows installer of both programs, for makensis (NSIS 3). tools/windows-package stages
# the files and gives the defines:
#   VERSION    the project's version
#   OUTFILE    the installer to write
#   LICENSE    the licence text shown before installing
#   ICON       the installer's icon
#   FILES      an include file of SetOutPath and File lines, one for each staged file
#   UNFILES    an include file of Delete and RMDir lines that remove exactly those again
#   STRINGS    an include file of the Start-menu shortcuts' descriptions (LangString
#              DESCRIPTION_veltrane and DESCRIPTION_glfaces) in English and Russian
# makensis reads it and the include files as UTF-8 (-INPUTCHARSET UTF8).
#
# It installs for the user who runs it, with no administrator's rights, into
# %LOCALAPPDATA%\Programs\veltrane-glfaces, puts both programs in that user's Start menu and
# registers its uninstaller under HKCU. /S installs (and, given to the uninstaller, removes)
# silently; /D=FOLDER, last on the command line, installs elsewhere.
#
# It speaks Russian where Windows' UI language is Russian, and English everywhere else: NSIS sets
# $LANGUAGE from GetUserDefaultUILanguage before .onInit, takes the installer's language of the
# same primary language, and falls back to the first one inserted, English. The uninstaller does
# the same when it starts. The licence is the project's, in English, in both.
# A 64-bit installer for 64-bit programs: it needs no 32-bit subsystem (WoW64), which Windows on
# Arm and a Wine without its 32-bit half do not have.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma
# NSIS marks its stub "no SE handler" (IMAGE_DLLCHARACTERISTICS_NO_SEH) by default, a promise
# for 32-bit images that register handlers on the stack. This stub is x86-64, whose exceptions
# are dispatched from its unwind tables (.pdata, .xdata), which it has, and for which the flag
# promises nothing: the bit is cleared, as GCC's own x86-64 programs have it. The uninstaller is
# written from the same header.
PEDllCharacteristics 0 0x0400

!include MUI2.nsh
!include FileFunc.nsh

!define PRODUCT "Veltrane and glfaces"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\veltrane-glfaces"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\veltrane-glfaces"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "The Veltrane and glfaces developers"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 The Veltrane and glfaces developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
# Room for the title in three lines: Russian's "Вас приветствует мастер установки" and the
# product's name take three.
!define MUI_WELCOMEPAGE_TITLE_3LINES
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\veltrane.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(START_VELTRANE)"
!define MUI_FINISHPAGE_TITLE_3LINES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
# English first: the language of every Windows whose UI language is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString START_VELTRANE ${LANG_ENGLISH} "Start veltrane"
LangString START_VELTRANE ${LANG_RUSSIAN} "Запустить veltrane"
!include "${STRINGS}"

Function .onInit
    SetShellVarContext current
    SetRegView 64
FunctionEnd

Function un.onInit
    SetShellVarContext current
    SetRegView 64
FunctionEnd

Section "Programs"
    !include "${FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\veltrane.lnk" "$INSTDIR\veltrane.exe" "" \
        "$INSTDIR\veltrane.exe" 0 SW_SHOWNORMAL "" "$(DESCRIPTION_veltrane)"
    CreateShortcut "$SMPROGRAMS\glfaces.lnk" "$INSTDIR\glfaces.exe" "" \
        "$INSTDIR\glfaces.exe" 0 SW_SHOWNORMAL "" "$(DESCRIPTION_glfaces)"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Veltrane and glfaces developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\veltrane.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

# Removes what the installer put there and nothing else: a folder that holds files of the user's
# own stays, with them.
Section "Uninstall"
    Delete "$SMPROGRAMS\veltrane.lnk"
    Delete "$SMPROGRAMS\glfaces.lnk"
    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
