// The converters that reading the teachers of an older base uses:
// - `TConvertisseurInspecteurPedagogique` turns an inspector's name, which this product's layouts before 16
//   kept as text, into a pedagogical inspector (found accents aside, else created through the inspectors'
//   service); the teachers' table adds it under "InspecteurZYVAvantDravon";
// - `TConvertisseurRessourceHistorique` translates the teacher idents of a marks-product base older than
//   12.0.0 and remembers, for each, whether the teacher became a former teacher; the teachers' table adds
//   it under "SeparationProfesseurHistoriqueTBX".
//
// Ownership: both belong to the base's converter dictionary; the shared base is borrowed.
// Threads: the base's.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/objet.h"
#include "kernel/convertisseurs.h"
#include "kernel/proxies_services.h"
#include "model/shared/service_drv_professeur.h"

namespace nv {

class TBaseXi;
class TBaseXiDrv;

inline constexpr const char* NomConvertisseurInspecteur = "InspecteurZYVAvantDravon";
inline constexpr const char* NomConvertisseurProfesseurHistorique = "SeparationProfesseurHistoriqueTBX";

void GetServiceInspecteurPedagogique(TListeProxiesServicesInvocables* AListe,
                                     IPtr<IServiceInspecteurPedagogique>& AService);

class TConvertisseurInspecteurPedagogique : public TObject {
  NV_CLASSE(TConvertisseurInspecteurPedagogique, TObject)
 public:
  explicit TConvertisseurInspecteurPedagogique(TBaseXi* ABaseXi);

  // The first word of the trimmed name is the inspector's name, the other words (trimmed) the first
  // name; the inspector of those names accents aside, else a new one. 0 for a blank name, or when the
  // creation fails (nothing reported).
  void ConvertirDepuisNom(const std::string& ANomInspecteur, uint32_t& ANumeroInspecteur);

 private:
  TBaseXiDrv* FBaseXiDrv;  // not owned
};

// The translation of one old teacher ident: the new ident, and whether it is a former teacher's.
struct TypeRessourceHistorique {
  uint32_t IdentRessource = 0;
  bool Historique = false;
};

// Old ident to new ident and to the former-teacher flag. The pairs live in this class's maps (so that
// they can be replaced); through the Cardinal translator's interface an addition has the flag clear.
class TConvertisseurRessourceHistorique : public TTranslateurCardinal {
  NV_CLASSE(TConvertisseurRessourceHistorique, TTranslateurCardinal)
 public:
  TConvertisseurRessourceHistorique() = default;
  // The argument of the converter dictionary's factory is not used.
  explicit TConvertisseurRessourceHistorique(TBaseXi*) {}

  // Both pairs added; an old value already present raises EListError and adds nothing.
  void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur, bool AHistorique);
  // Both pairs added or replaced.
  void ModifierTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur, bool AHistorique);
  // (0, False) for 0 or an unknown value; the flag is False whenever the new ident is 0.
  TypeRessourceHistorique TranslaterHistorique(uint32_t AAncienneValeur) const;

  void Ajouter(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) override {
    AjouterTranslation(AAncienneValeur, ANouvelleValeur, false);
  }
  uint32_t Translater(uint32_t AAncienneValeur) override {
    return TranslaterHistorique(AAncienneValeur).IdentRessource;
  }

 private:
  std::map<uint32_t, uint32_t> FTranslations;
  std::map<uint32_t, bool> FDictionnaireHistorique;
};

}  // namespace nv
