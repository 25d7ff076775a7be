#pragma once
// The resources of vorbello.exe, shared by the resource script and the code.
// Every picture is one icon resource holding the sizes that the usual DPIs
// need, rasterised from the SVG of assets/ when the program is built.

#define IDI_VORBELLO 1 /* the window icon and the program's icon */
#define IDI_PILOTA 101 /* the window's mouse pointer */
#define IDI_PUNTATORE_ICONA 102
#define IDI_SORRIDE 103    /* cmdNext: normal */
#define IDI_SERIA 104      /* cmdNext: disabled */
#define IDI_RIDE 105       /* cmdNext: pressed */
#define IDI_DIVIETO 106    /* cmdExit */
#define IDI_CRONOMETRO 107 /* Image1 */
