// Four small parameter blocks of the timetable base:
//   - `TParametresConfiguration` ("PCF"): management by pupils, how pupil resources are shown, display
//     of sequences and of teachers' disciplines, the base comment and the printing alert;
//   - `TParametresGEP` ("PGEP"): the imports from the school administration software (MEF
//     conformity, next service number, origin of the base, import version);
//   - `TParametresSite` ("SIT"): changes of site (when they may happen, three breaks, the maximum
//     changes per day for teachers and pupils);
//   - `TParametresStatistiques` ("STAT"): whether the statistics count the gaps around the half-board.
//
// Setters follow the modification protocol of every block (descripteurs_parametres.h); single-valued
// setters send one unnamed value. The site's three breaks share one identifier per field with the
// break's number ("PAU" 1 to 3), the two maxima one identifier with the kind ("GRES" 0 teachers, 1
// pupils); a received break or kind out of range is ignored.
//
// Ownership: owned by the base's list of blocks. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "core/type_info.h"
#include "kernel/parametres_base.h"
#include "model/timetable/parametres_nouvelle_base.h"

namespace nv {

NV_ENUM(TypeGenreAffichageRessourceEleve, uint8_t, grePersonnalise, greElevesDeClasse, greElevesDeGroupe,
        greElevesDeNiveau)
NV_ENUM(TypeVersionImportGEP, uint8_t, GEP5, GEP6, GEP7, GEP8, GEP8NGM, GEP9, PROSEC, GEP13)
// Changes of site: never, at any moment, only at the breaks.
NV_ENUM(TypeGenreActivation, uint8_t, Aucune, ToutMoment, SurPauses)

// The import version a new base starts with.
inline constexpr TypeVersionImportGEP VersionImportGEPParDefaut = TypeVersionImportGEP::GEP13;
// The key of the translated default comment of a new base.
inline constexpr const char* CleCommentaireBaseParDefaut = "WinFichiCommentaireFichier";

struct TypeValeursConfiguration {
  bool GestionParEleves = false;
  TypeGenreAffichageRessourceEleve GenreAffichageRessourceEleve = TypeGenreAffichageRessourceEleve::greElevesDeClasse;
  int32_t RangRessourceEleve = 0;
  bool AfficherSequences = false;
  bool DisciplineProfesseurAffichee = false;
  std::string CommentaireBase;
  bool DeclencherAlerteImpression = true;
  int32_t LimiteAlerteImpression = 100;
  bool operator==(const TypeValeursConfiguration&) const = default;
};

class TParametresConfiguration : public TParametresBase {
  NV_CLASSE(TParametresConfiguration, TParametresBase)
 public:
  enum : int32_t {
    idSetGestionParEleves = 0,
    idSetGenreAffichageEtRangRessourceEleve = 1,
    idSetGenreAffichageRessourceEleve = 2,
    idSetRangRessourceEleve = 3,
    idSetAfficherSequences = 4,
    idSetDisciplineProfesseurAffichee = 5,
    idSetCommentaireBase = 6,
    idSetDeclencherAlerteImpression = 7,
    idSetLimiteAlerteImpression = 8
  };

  // The defaults of a new base; the comment is the translated text of CleCommentaireBaseParDefaut.
  void Initialiser() override;
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  void SetGestionParEleves(bool AValeur);  // 0
  // 1: the changed ones of "GA" (Cardinal) and "RS" (Integer); both stored when one changed.
  void SetGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenre, int32_t ARang);
  void SetGenreAffichageRessourceEleve(TypeGenreAffichageRessourceEleve AGenre);  // 2: unnamed Cardinal
  void SetRangRessourceEleve(int32_t AValeur);                                    // 3: unnamed Integer
  void SetAfficherSequences(bool AValeur);                                        // 4
  void SetDisciplineProfesseurAffichee(bool AValeur);                             // 5
  void SetCommentaireBase(const std::string& AValeur);                            // 6: unnamed string
  void SetDeclencherAlerteImpression(bool AValeur);                               // 7
  void SetLimiteAlerteImpression(int32_t AValeur);                                // 8: unnamed Integer

  const TypeValeursConfiguration& Valeurs() const { return FValeurs; }
  bool GestionParEleves() const { return FValeurs.GestionParEleves; }
  TypeGenreAffichageRessourceEleve GenreAffichageRessourceEleve() const {
    return FValeurs.GenreAffichageRessourceEleve;
  }
  int32_t RangRessourceEleve() const { return FValeurs.RangRessourceEleve; }
  bool AfficherSequences() const { return FValeurs.AfficherSequences; }
  bool DisciplineProfesseurAffichee() const { return FValeurs.DisciplineProfesseurAffichee; }
  const std::string& CommentaireBase() const { return FValeurs.CommentaireBase; }
  bool DeclencherAlerteImpression() const { return FValeurs.DeclencherAlerteImpression; }
  int32_t LimiteAlerteImpression() const { return FValeurs.LimiteAlerteImpression; }

 private:
  friend struct TSettersConfiguration;
  TypeValeursConfiguration FValeurs;
};

struct TypeValeursGEP {
  bool ConformiteMEFSDepuisGEP = false;
  uint32_t NumeroServiceGEPAGenerer = 0;
  bool BaseCreeeAPartirDePROECO = false;
  TypeVersionImportGEP VersionImportGEP = VersionImportGEPParDefaut;
  bool operator==(const TypeValeursGEP&) const = default;
};

class TParametresGEP : public TParametresBase {
  NV_CLASSE(TParametresGEP, TParametresBase)
 public:
  enum : int32_t {
    idSetConformiteMEFSDepuisGEP = 0,
    idSetNumeroServiceGEPAGenerer = 1,
    idSetBaseCreeeAPartirDePROECO = 2,
    idSetVersionImportGEP = 3
  };

  void Initialiser() override;
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  void SetConformiteMEFSDepuisGEP(bool AValeur);           // 0: unnamed Boolean
  void SetNumeroServiceGEPAGenerer(uint32_t AValeur);      // 1: unnamed Cardinal
  void SetBaseCreeeAPartirDePROECO(bool AValeur);          // 2: unnamed Boolean
  void SetVersionImportGEP(TypeVersionImportGEP AValeur);  // 3: unnamed Cardinal (a value out of range is ignored)

  const TypeValeursGEP& Valeurs() const { return FValeurs; }
  bool ConformiteMEFSDepuisGEP() const { return FValeurs.ConformiteMEFSDepuisGEP; }
  uint32_t NumeroServiceGEPAGenerer() const { return FValeurs.NumeroServiceGEPAGenerer; }
  bool BaseCreeeAPartirDePROECO() const { return FValeurs.BaseCreeeAPartirDePROECO; }
  TypeVersionImportGEP VersionImportGEP() const { return FValeurs.VersionImportGEP; }

 private:
  friend struct TSettersGEP;
  TypeValeursGEP FValeurs;
};

// A break at which a change of site may happen: in use, its place in the day.
struct TypePauseSite {
  bool Activation = false;
  uint32_t Position = 1;
  bool operator==(const TypePauseSite&) const = default;
};

struct TypeValeursSite {
  TypeGenreActivation GenreActivation = TypeGenreActivation::Aucune;
  TypePauseSite Pauses[3]{};  // breaks 1 to 3
  uint32_t MaxChangementsProfs = 3;
  uint32_t MaxChangementsEleves = 3;
  bool operator==(const TypeValeursSite&) const = default;
};

class TParametresSite : public TParametresBase, public TParametresSiteNouvelleBase {
  NV_CLASSE(TParametresSite, TParametresBase)
 public:
  enum : int32_t {
    idSetGenreActivation = 0,
    idSetPauseActivation = 1,
    idSetPausePosition = 2,
    idSetMaxChangements = 3
  };

  // InitialiserSite with 0 places per day.
  void Initialiser() override;
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  // No change of site, breaks off at places 1, half the day and the last place but one, at most
  // min(places - 1, 3) changes for teachers and pupils (1, 1, 1 and 3 below two places). Stores
  // directly.
  void InitialiserSite(uint32_t APlacesParJour) override;
  // The activation kind, the breaks' activations and the maxima of ASource, with the three positions
  // given (a base merged into another whose grid differs). Stores directly.
  void InitialiserSite(const TParametresSite& ASource, uint32_t APause1Position, uint32_t APause2Position,
                       uint32_t APause3Position);

  void SetGenreActivation(TypeGenreActivation AValeur);  // 0: unnamed Cardinal
  // 1: "PAU" Cardinal (the break), "ACT" Boolean.
  void SetPause1Activation(bool AValeur) { SetPauseActivation(1, AValeur); }
  void SetPause2Activation(bool AValeur) { SetPauseActivation(2, AValeur); }
  void SetPause3Activation(bool AValeur) { SetPauseActivation(3, AValeur); }
  // 2: "PAU" Cardinal, "POS" Cardinal.
  void SetPause1Position(uint32_t AValeur) { SetPausePosition(1, AValeur); }
  void SetPause2Position(uint32_t AValeur) { SetPausePosition(2, AValeur); }
  void SetPause3Position(uint32_t AValeur) { SetPausePosition(3, AValeur); }
  // 3: "GRES" Cardinal (0 teachers, 1 pupils), "MAX" Cardinal.
  void SetMaxChangementsProfs(uint32_t AValeur) { SetMaxChangements(0, AValeur); }
  void SetMaxChangementsEleves(uint32_t AValeur) { SetMaxChangements(1, AValeur); }

  // Break APause (1 to 3); nothing for another number.
  void SetPauseActivation(uint32_t APause, bool AValeur);
  void SetPausePosition(uint32_t APause, uint32_t AValeur);
  // AGenre 0 teachers, 1 pupils; nothing for another kind.
  void SetMaxChangements(uint32_t AGenre, uint32_t AValeur);

  const TypeValeursSite& Valeurs() const { return FValeurs; }
  TypeGenreActivation GenreActivation() const { return FValeurs.GenreActivation; }
  // Break APause, 1 to 3 (a default break for another number).
  TypePauseSite Pause(uint32_t APause) const {
    return APause >= 1 && APause <= 3 ? FValeurs.Pauses[APause - 1] : TypePauseSite{};
  }
  uint32_t MaxChangementsProfs() const { return FValeurs.MaxChangementsProfs; }
  uint32_t MaxChangementsEleves() const { return FValeurs.MaxChangementsEleves; }

 private:
  friend struct TSettersSite;
  TypeValeursSite FValeurs;
};

struct TypeValeursStatistiques {
  bool CompterTrousAutourDPProf = true;
  bool CompterTrousAutourDPClasse = true;
  bool operator==(const TypeValeursStatistiques&) const = default;
};

class TParametresStatistiques : public TParametresBase {
  NV_CLASSE(TParametresStatistiques, TParametresBase)
 public:
  enum : int32_t { idSetCompterTrousAutourDPProf = 0, idSetCompterTrousAutourDPClasse = 1 };

  void Initialiser() override;
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  void SetCompterTrousAutourDPProf(bool AValeur);    // 0: unnamed Boolean
  void SetCompterTrousAutourDPClasse(bool AValeur);  // 1: unnamed Boolean

  const TypeValeursStatistiques& Valeurs() const { return FValeurs; }
  bool CompterTrousAutourDPProf() const { return FValeurs.CompterTrousAutourDPProf; }
  bool CompterTrousAutourDPClasse() const { return FValeurs.CompterTrousAutourDPClasse; }

 private:
  friend struct TSettersStatistiques;
  TypeValeursStatistiques FValeurs;
};

}  // namespace nv
