// The catalogue of a GEP folder: one article per GEP data kind or GEP file (`TXiFichierOuDonnee`) and one
// per link from a father, a data kind, to a child, a file or another data kind it depends on
// (`TXiLiaison`), with the three walks the reading needs: the children of an item, its fathers and every
// item.
//
// Indexes: items 1 (unique) name, compared without case in locale order; links 1 (unique) father then
// child and 2 (unique) child then father, a search at level 1 comparing the first field only; index 0 of
// both is the creation order, on which the reading relies (the data kinds created first are articles 1
// to N).
//
// Ownership: a `TCatalogueGEP` owns its two tables; each `Creer...` discards the previous table with its
// articles. The tables belong to no base: never stored, never sent to a client. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/date_heure.h"
#include "exchange/gep/fichier_dbase.h"
#include "kernel/xi_courant.h"

namespace nv {

struct StructFichierOuDonnee {
  bool EstFichier = false;
  // A file found on disk; a data kind ticked to be read.
  bool Actif = false;
  // The file takes part in the date check.
  bool VerifierDate = false;
  // A file's name ("X_IND.DBF") or a data kind's label ("Professeurs"); unique in the table.
  std::string NomFichierOuDonnee;
  // The file's label shown to the user.
  std::string Commentaire;
  // The reader called for each live record of the file; true stops the walk of the file.
  TypeActionDBase Conversion;
  // The file's creation date-time when found, else 0.
  TDateTime DateFichier = 0;
  // The full path where the file was found.
  std::string NomComplet;
  // The data kind's row is unfolded in the display.
  bool EstDeploye = false;
};

struct StructLiaison {
  bool Obligatoire = false;
  uint32_t NumFichierPereDonnee = 0;
  uint32_t NumFichierFils = 0;
};

class TXiFichierOuDonnee : public TXiCourantType<StructFichierOuDonnee> {
  NV_CLASSE(TXiFichierOuDonnee, TXiCourant)
 public:
  TXiFichierOuDonnee();
};

class TXiLiaison : public TXiCourantType<StructLiaison> {
  NV_CLASSE(TXiLiaison, TXiCourant)
 public:
  TXiLiaison();
};

// A routine of a walk: true stops it.
using TRoutineCatalogueGEP = std::function<bool()>;

class TCatalogueGEP {
 public:
  TCatalogueGEP();
  ~TCatalogueGEP();
  TCatalogueGEP(const TCatalogueGEP&) = delete;
  TCatalogueGEP& operator=(const TCatalogueGEP&) = delete;

  // Replace the table by a new empty one.
  void CreerTableFichiersOuDonnees();
  void CreerTableLiaisons();

  // The tables; made empty on first use when not created yet.
  TXiFichierOuDonnee& Fichiers();
  TXiLiaison& Liaisons();
  StructFichierOuDonnee& FichierCourant() { return Fichiers().ArticleCourant(); }
  StructLiaison& LiaisonCourante() { return Liaisons().ArticleCourant(); }

  // Each walk calls the routine with the item it visits made current, stops at the first true, answers
  // the routine's last answer (false when it never ran) and puts back the current item and link.
  // The children of the current item, in link-creation order; the next link is taken before the routine
  // runs, so the routine may delete the link it is on.
  bool ParcourirFils(const TRoutineCatalogueGEP& ARoutine);
  // Every item in name order; the routine may delete the item it is on.
  bool ParcourirFichiersOuDonnees(const TRoutineCatalogueGEP& ARoutine);
  // The fathers of the current item, in the order of the child index.
  bool ParcourirPeres(const TRoutineCatalogueGEP& ARoutine);
  // The number of children of the current item that are files.
  int32_t NombreFichiersFils();

 private:
  TXiFichierOuDonnee* FFichiers = nullptr;
  TXiLiaison* FLiaisons = nullptr;
};

}  // namespace nv
