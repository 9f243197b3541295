// The "PARAM" section of a product base: read by the version of the file, written in the current
// order; and the section of a shared base stored alone (its five blocks).
//
// A base of major version 16 holds the fourteen blocks one after the other, in the order "PROP",
// "GRL", "ANNEE", "SIT", "PRV", "CTCT", "PTA", "PGEP", "PCF", "STAT", "CALC", "PID", "LIBL", "RESS"
// (each block's layout: net_parametres_drv.h, net_parametres_zyv.h). A base of an earlier major
// version holds one older record of raw fields, several of them images of in-memory records, with
// some parts read by the blocks' own readers of older parts; its layout, field by field, is at the top
// of parametres_base_zyv.cpp. Only the current order is ever written.
//
// A version above 16.0.3 (compared on three numbers) is refused before anything is read
// (EExceptionAbandonLecture, cause VersionUlterieure): the files this program writes are 16.0.3.x. Any
// other failure becomes EExceptionLectureFichier "Erreur lors de la lecture des paramètres de la base:
// " followed by the cause's message; the values handed to the blocks before the failure stay. The
// formatter raises on short reads while the section is read or written, and gets its previous
// setting back afterwards.
//
// The blocks are those of the base's "PARAMBASE" datum, found by name; the older record sets the
// parameter objects of the base's product base of tables directly through their setters.
//
// Threads: the base's.
#pragma once

#include "core/formatter.h"
#include "kernel/net_base.h"

namespace nv {

inline constexpr const char* MsgErreurLectureParametresBase = "Erreur lors de la lecture des paramètres de la base";
inline constexpr const char* MsgParametresBaseAbsents = "Paramètres de base absents : %s";

// The reading of the section by the version of the base's file; true when everything was read.
bool LireParametresBaseSelonVersion(IFormatter* AFormatter, TNetBase* ANetBase);
// The older record (bases before 16); false when a part of it could not be read.
bool LireAnciensParametresBase(TNetBase* ANetBase, IFormatter* AFormatter);
// The fourteen blocks in the current order.
bool LireParametresBaseActuels(TNetBase* ANetBase, IFormatter* AFormatter);
bool EcrireParametresBase(IFormatter* AFormatter, TNetBase* ANetBase);

// The section of a shared base stored alone: the five shared blocks in the same relative order, "GRL",
// "ANNEE", "PRV", "CTCT", "RESS"; a later version and failures as above.
bool LireParametresBaseDrv(IFormatter* AFormatter, TNetBase* ANetBase);
bool EcrireParametresBaseDrv(IFormatter* AFormatter, TNetBase* ANetBase);

}  // namespace nv
