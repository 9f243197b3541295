// The walk of one table as a file of the base export (declarations_export.h): the declaration names the
// table, the index of the walk, the test of the filtered walk and, per field, its getter from the
// article. A record's extra values (read once before its fields, from other tables) come from the
// declaration's `Extras`; a walk may also stop at the first article its `Arret` test answers true for, and
// pass over, whatever the establishment restriction, the articles its `Selection` test refuses.
//
// Threads: the main thread. The table's current article is saved before the walk and put back after,
// also when a getter raises.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "exchange/exports/conversions_export.h"
#include "exchange/exports/declarations_export.h"
#include "kernel/index_xi.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

struct TSansExtrasExport {};

template <class TTable, class TExtras = TSansExtrasExport>
class TFichierTableExport : public TDeclarationFichierExport {
 public:
  using TArticle = typename TTable::TypeArticle;
  using TLecteur = std::function<TValeurChampExport(const TArticle&, const TExtras&, TBaseXiZYV&)>;
  using TTableDe = std::function<TTable*(TBaseXiZYV&)>;
  using TIndexDe = std::function<TIndexXi*(TTable&)>;
  using TTest = std::function<bool(TBaseXiZYV&, uint32_t)>;
  using TExtrasDe = std::function<TExtras(const TArticle&, uint32_t, TBaseXiZYV&)>;

  TFichierTableExport(std::string ANom, TTableDe ATable, TIndexDe AIndex, TTest AFiltre = {})
      : TDeclarationFichierExport(std::move(ANom)),
        FTable(std::move(ATable)),
        FIndex(std::move(AIndex)),
        FFiltre(std::move(AFiltre)) {}

  TFichierTableExport& operator()(std::string ANom, TypeChampDBase AGenre, uint8_t ALargeur, std::string ADescription,
                                  TLecteur ALecteur) {
    AjouterChamp({ANom, AGenre, ALargeur, std::move(ADescription)});
    FLecteurs.push_back({std::move(ANom), std::move(ALecteur)});
    return *this;
  }
  TFichierTableExport& Extras(TExtrasDe AExtras) {
    FExtras = std::move(AExtras);
    return *this;
  }
  TFichierTableExport& Arret(TTest AArret) {
    FArret = std::move(AArret);
    return *this;
  }
  TFichierTableExport& Selection(TTest ASelection) {
    FSelection = std::move(ASelection);
    return *this;
  }

  TypeMotifFichierExport Motif() const override {
    return FFiltre || FSelection ? TypeMotifFichierExport::ParcoursFiltre : TypeMotifFichierExport::ParcoursTable;
  }

  IPtr<IFluxImportExport> Construire(TBaseXiZYV& ABase) const override {
    IPtr<TFichierDBase> fichier = DefinirFichier();
    TTable* table = FTable(ABase);
    if (!table) return fichier->RemplirContenu({}, {}, {});
    TIndexXi* index = FIndex(*table);
    // Each getter's field, found once.
    std::vector<TInfoChampDBase*> champs;
    champs.reserve(FLecteurs.size());
    for (const TLecteurNomme& l : FLecteurs) champs.push_back(fichier->GetChampDuNom(l.Nom, false));
    bool present = false;
    table->SauverCourant();
    struct TRestauration {
      TTable* T;
      ~TRestauration() { T->RestaurerCourant(); }
    } restauration{table};
    return fichier->RemplirContenu(
        [&](TFichierDBase&) {
          present = table->AccederAuPremier(index);
          return false;
        },
        [&](TFichierDBase& AFichier) {
          const bool filtre = FFiltre && ContexteExportDBase().FiltreEtablissement;
          while (present) {
            const uint32_t numero = table->NumArticleCourant();
            if (FArret && FArret(ABase, numero)) return true;
            if ((!FSelection || FSelection(ABase, numero)) && (!filtre || FFiltre(ABase, numero))) {
              Ecrire(AFichier, ABase, numero, table->GetArticle(numero)->FContenu, champs);
              // A getter may have moved the table: the walk goes on from the article written.
              if (table->NumArticleCourant() != numero) table->AccederParNumero(numero);
              present = table->Avancer(index);
              return false;
            }
            present = table->Avancer(index);
          }
          return true;
        },
        {});
  }

 private:
  struct TLecteurNomme {
    std::string Nom;
    TLecteur Lecteur;
  };
  void Ecrire(TFichierDBase& AFichier, TBaseXiZYV& ABase, uint32_t ANumero, const TArticle& AArticle,
              const std::vector<TInfoChampDBase*>& AChamps) const {
    const TExtras extras = FExtras ? FExtras(AArticle, ANumero, ABase) : TExtras{};
    for (size_t i = 0; i < FLecteurs.size(); ++i)
      EcrireValeurExport(AFichier, AChamps[i], FLecteurs[i].Nom, FLecteurs[i].Lecteur(AArticle, extras, ABase));
  }

  TTableDe FTable;
  TIndexDe FIndex;
  TTest FFiltre;
  TTest FArret;
  TTest FSelection;
  TExtrasDe FExtras;
  std::vector<TLecteurNomme> FLecteurs;
};

// The walk indexes.
template <class TTable>
TIndexXi* IndexCreationExport(TTable& ATable) {
  return ATable.IndexCreation();
}
template <class TTable>
TIndexXi* IndexIdentExport(TTable& ATable) {
  return ATable.IndexParIdent();
}

}  // namespace nv
