# Builds one MSI: cmake -DVERSIONE=... -DSORGENTE=vorbello.wxs
#   -DPROGRAMMA=vorbello.exe -DAZIONI=azioni.dll -DICONA=vorbello.ico
#   -DCARTELLA=staging-folder -DUSCITA=out.msi -DWIXL=... -DMSIBUILD=... -P msi.cmake
#
# wixl finds its files in the folder it runs in, so they are staged there
# first. Then msibuild sets the values that wixl 0.101 cannot write:
# - the record files' components are NeverOverwrite and Permanent (400 =
#   16 + 128 + the 64-bit bit 256): made only when missing, never replaced,
#   never removed;
# - the Start-menu entry points straight at the program ([#vorbello.exe]),
#   as a plain shortcut; wixl writes only advertised ones;
# - the four menu texts are secure properties: Windows passes the public
#   properties of a command line on to the installation's elevated part only
#   when they are (wixl lists only the upgrade's own);
# - the event log's source: its EventMessageFile is REG_EXPAND_SZ (the
#   prefix #%; wixl writes an expandable value as a plain string), and its
#   key is made at install and removed with everything under it at uninstall
#   (the name *; wixl has no RegistryKey Action);
# - the upgrade also replaces an installed build of the same version
#   (VersionMax inclusive, 513 = 1 + 512), as every build has a product
#   code of its own. The upgrade table's attributes are part of its key, so
#   the row is written anew.
foreach(v VERSIONE SORGENTE PROGRAMMA AZIONI ICONA CARTELLA USCITA WIXL MSIBUILD)
    if(NOT DEFINED ${v})
        message(FATAL_ERROR "msi.cmake: ${v} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${CARTELLA})
get_filename_component(cartella_uscita ${USCITA} DIRECTORY)
file(MAKE_DIRECTORY ${CARTELLA} ${cartella_uscita})
file(COPY_FILE ${PROGRAMMA} ${CARTELLA}/vorbello.exe)
file(COPY_FILE ${AZIONI} ${CARTELLA}/azioni.dll)
file(COPY_FILE ${ICONA} ${CARTELLA}/vorbello.ico)
file(WRITE ${CARTELLA}/vuoto.txt "")

# A step's failure shows all it said: wixl warns on stderr about every
# attribute it does not know.
function(controlla passo esito uscita)
    if(NOT esito EQUAL 0)
        message(FATAL_ERROR "${passo} failed (${esito}):\n${uscita}")
    endif()
endfunction()

set(codice_aggiornamento "{6E0A3C55-2D1B-4F8E-9C47-1B5D0A7E3F92}")
# The event log source's key under HKLM, for wixl and for msibuild.
set(chiave_eventi "SYSTEM\\CurrentControlSet\\Services\\EventLog\\Application\\Vorbello")
execute_process(COMMAND ${WIXL} --arch x64 -D Versione=${VERSIONE} -D CodiceAggiornamento=${codice_aggiornamento}
                        -D ChiaveEventi=${chiave_eventi}
                        -o ${USCITA}.nuovo ${SORGENTE}
                WORKING_DIRECTORY ${CARTELLA} RESULT_VARIABLE esito OUTPUT_VARIABLE uscita ERROR_VARIABLE uscita)
controlla(wixl "${esito}" "${uscita}")
if(NOT EXISTS ${USCITA}.nuovo) # wixl reports success even when it cannot write
    message(FATAL_ERROR "wixl wrote no ${USCITA}.nuovo")
endif()
# Each query a quoted argument of its own, so that its semicolons stay in it.
execute_process(COMMAND ${MSIBUILD} ${USCITA}.nuovo
    -q "UPDATE `Component` SET `Attributes` = 400 WHERE `Component` = 'RecordPunti' OR `Component` = 'RecordNome'"
    -q "UPDATE `Shortcut` SET `Target` = '[#vorbello.exe]' WHERE `Shortcut` = 'Menu'"
    -q "UPDATE `Property` SET `Value` = 'WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED;RECAPITO;SCUOLA;SITO;INSEGNANTE' WHERE `Property` = 'SecureCustomProperties'"
    -q "UPDATE `Registry` SET `Value` = '#%[#vorbello.exe]' WHERE `Component_` = 'OrigineEventi' AND `Name` = 'EventMessageFile'"
    -q "INSERT INTO `Registry` (`Registry`, `Root`, `Key`, `Name`, `Component_`) VALUES ('OrigineEventiChiave', 2, '${chiave_eventi}', '*', 'OrigineEventi')"
    -q "DELETE FROM `Upgrade` WHERE `ActionProperty` = 'WIX_UPGRADE_DETECTED'"
    -q "INSERT INTO `Upgrade` (`UpgradeCode`, `VersionMax`, `Attributes`, `ActionProperty`) VALUES ('${codice_aggiornamento}', '${VERSIONE}', 513, 'WIX_UPGRADE_DETECTED')"
    RESULT_VARIABLE esito OUTPUT_VARIABLE uscita ERROR_VARIABLE uscita)
controlla(msibuild "${esito}" "${uscita}")
file(RENAME ${USCITA}.nuovo ${USCITA})
