// The 41 article classes of the BEE exchange base (base_sconet.h), one per element of the seven SCONET
// files that carries data, on one contract: `TArticleDbXMLSconet`.
//
// Each class declares its fields here (field 0, `NumeroArticleTableXi`, is the school base's article the
// product side matched; the BEE fields follow from 1). What the reader needs of a class — its article
// element, the tables nested in it, the element of each field and how its text converts, its key and its
// indexes, its parent link — is one row of the table of classes in articles_bee.cpp, and the contract's
// operations read that row: only the parent links and the addresses are code of their own.
//
// Conversions: a string as read, trimmed (leading and trailing blanks) or right-trimmed; a date
// "dd/mm/yyyy"; a real with "."; a reference looked up by the key of its class (conversion_db_xml.h): a
// missing target empties the field with a warning, or an error for a part of the key, both shown to the
// user; an empty text empties it silently.
//
// Parent links, at the article's creation: a MEF membership takes its division or group, a division
// membership its group, last year's schooling its pupil, a pupil's option and class membership the pupil
// their enclosing element names (an option without its pupil is not created: "%s - Impossible de lier au
// parent"), an establishment the number of its academy.
//
// Addresses: at the end of an ADRESSE, every pupil (person) read before it that names its identifier
// refers to it; a pupil (person) read after its address finds it at its own end. Several can share one.
//
// Threads: main thread only.
#pragma once

#include "exchange/national/base_db_xml.h"

namespace nv {

inline constexpr const char* MsgImpossibleLierParent = "%s - Impossible de lier au parent";
inline constexpr const char* MsgChampInconnu = ".Convertir : Champ inconnu !";

class TArticleDbXMLSconet : public TArticleDbXML {
  NV_ARTICLE(TArticleDbXMLSconet, TArticleDbXML)
 public:
  // The inherited index, then those of the class's row; the key index's number kept for the class.
  static void DeclarerIndexParDefaut(TTable& ATable);

  void InitialisationAssociationCleBase2emeNiveau(TDbXMLReader& AReader) override;
  void InitialiserLesAssociationsPourLaTable(TDbXMLReader& AReader) override;
  IPtr<IErreurStatut> Convertir(int32_t AID_Champ, const std::string& AValeur) override;
  std::string GetClePrimaire() override;
  void InitialiserClePrimaire(const std::string& AValeur, int32_t& AIndexClePrimaire) override;
  IPtr<IErreurStatut> LierArticleASonParent() override;
  IPtr<IErreurStatut> TraitementApresLecture() override;
  void InitNoeudRacine(const std::string& ANoeudRacine) override;
  // The row of the article's class in the table of classes, found once per article object (the
  // operations above read it at every field).
  const void* DescripteurDeLaClasse() const;

 private:
  mutable const void* FDescripteur = nullptr;
};

// --- geography ---
class TArticleDbSconetBEEGeoPaysNationalite : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEGeoPaysNationalite, TArticleDbXMLSconet, (1, CodePays, String),
             (2, LibelleCourt, String), (3, LibelleLong, String))
};
class TArticleDbSconetBEEGeoDepartement : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEGeoDepartement, TArticleDbXMLSconet, (1, CodeDepartementInsee, String),
             (2, CodeDepartementMen, String), (3, CodeAcademie, String), (4, LibelleLong, String))
};
class TArticleDbSconetBEEGeoCommune : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEGeoCommune, TArticleDbXMLSconet, (1, CodeCommuneInsee, String),
             (2, CodeDepartementInsee, String), (3, LibelleLong, String))
};

// --- nomenclatures ---
class TArticleDbSconetBEENomencMEF : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEENomencMEF, TArticleDbXMLSconet, (1, CodeMEF, String), (2, Formation, String),
             (3, Specialite, String), (4, LibelleLong, String), (5, LibelleEdition, String), (6, StatutMEF, String),
             (7, MEFRattachement, String), (8, CodeMEFStat, String), (9, NbOptOblig, String), (10, NbOptMini, String),
             (11, RenforcementLangues, String), (12, InscriptionEtab, String), (13, MEFOrigine, String),
             (14, DateOuverture, DateTime), (15, DateFermeture, DateTime))
};
class TArticleDbSconetBEENomencMatiere : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEENomencMatiere, TArticleDbXMLSconet, (1, CodeMatiere, String), (2, CodeGestion, String),
             (3, LibelleCourt, String), (4, LibelleLong, String), (5, LibelleEdition, String), (6, MatiereETP, String))
};
class TArticleDbSconetBEENomencProgramme : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEENomencProgramme, TArticleDbXMLSconet, (1, MEF, Objet<TArticleDbSconetBEENomencMEF>),
             (2, Matiere, Objet<TArticleDbSconetBEENomencMatiere>), (3, CodeModaliteElection, String),
             (4, Horaire, Real))
};
class TArticleDbSconetBEENomencOptionObligatoire : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEENomencOptionObligatoire, TArticleDbXMLSconet, (1, CodeMEF, String),
             (2, CodeMatiere, String), (3, RangOption, String))
};
// The nomenclatures of a code and two labels (field 4 where a row adds one).
#define NV_NOMENCLATURE_BEE(Classe, Code, ...)                                            \
  class Classe : public TArticleDbXMLSconet {                                             \
    NV_ARTICLE(Classe, TArticleDbXMLSconet, (1, Code, String), (2, LibelleCourt, String), \
               (3, LibelleLong, String)__VA_OPT__(, ) __VA_ARGS__)                        \
  };
NV_NOMENCLATURE_BEE(TArticleDbSconetBEENomencModaliteElection, CodeModaliteElect)
NV_NOMENCLATURE_BEE(TArticleDbSconetBEENomencRegime, CodeRegime)
NV_NOMENCLATURE_BEE(TArticleDbSconetBEENomencLienParente, CodeParente)
NV_NOMENCLATURE_BEE(TArticleDbSconetBEENomencBourse, CodeBourse, (4, BourseNationale, String))
NV_NOMENCLATURE_BEE(TArticleDbSconetBEENomencProfession, CodeProfession)
NV_NOMENCLATURE_BEE(TArticleDbSconetBEENomencSituationEmploi, CodeSituation, (4, TransSituation, String))
NV_NOMENCLATURE_BEE(TArticleDbSconetBEENomencProvenance, CodeProvenance)
NV_NOMENCLATURE_BEE(TArticleDbSconetBEENomencMotifSortie, CodeMotifSortie)
NV_NOMENCLATURE_BEE(TArticleDbSconetBEENomencStatutEleve, CodeStatut)
NV_NOMENCLATURE_BEE(TArticleDbSconetBEENomencContrat, CodeContrat)
NV_NOMENCLATURE_BEE(TArticleDbSconetBEENomencTypeEtablissement, CodeTypeEtab)
#undef NV_NOMENCLATURE_BEE
class TArticleDbSconetBEENomencPCSSituation : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEENomencPCSSituation, TArticleDbXMLSconet,
             (1, Profession, Objet<TArticleDbSconetBEENomencProfession>),
             (2, Situation, Objet<TArticleDbSconetBEENomencSituationEmploi>))
};

// --- common data ---
class TArticleDbSconetBEECommunUAJ : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEECommunUAJ, TArticleDbXMLSconet, (1, EtabUAJId, String), (2, NumSiren, String),
             (3, DenomPrinc, String), (4, DenomCompl, String), (5, NomResp, String), (6, QualResp, String),
             (7, Ligne1Adresse, String), (8, Ligne2Adresse, String), (9, Ligne3Adresse, String),
             (10, Ligne4Adresse, String), (11, BoitePost, String), (12, CommuneEtrangere, String),
             (13, Telephone, String), (14, Telecopie, String), (15, Mel1, String), (16, Mel2, String),
             (17, CodeTypeEtab, String), (18, SecteurCode, String), (19, CodePostal, String),
             (20, CommuneInsee, Objet<TArticleDbSconetBEEGeoCommune>),
             (21, Pays, Objet<TArticleDbSconetBEEGeoPaysNationalite>))
};
class TArticleDbSconetBEECommunAnneeScolaire : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEECommunAnneeScolaire, TArticleDbXMLSconet, (1, DateDebutEleve, DateTime),
             (2, DateFinEleve, DateTime), (3, DateDebutProf, DateTime), (4, DateFinProf, DateTime))
};
class TArticleDbSconetBEECommunPeriodePedagogique : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEECommunPeriodePedagogique, TArticleDbXMLSconet, (1, CodePeriode, String),
             (2, DateDebut, DateTime), (3, DateFin, DateTime), (4, LLPeriode, String), (5, LLOrientation, String),
             (6, Indice, String), (7, CodeTypePeriode, String))
};
class TArticleDbSconetBEECommunCalendrierFermeture : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEECommunCalendrierFermeture, TArticleDbXMLSconet, (1, MotifLibelleCourt, String),
             (2, MotifLibelleLong, String), (3, DateDebut, DateTime), (4, DateFin, DateTime),
             (5, LibelleFermeture, String))
};

// --- establishments ---
class TArticleDbSconetBEEEtabmtAcademie : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEEtabmtAcademie, TArticleDbXMLSconet, (1, CodeAcademie, String))
};
class TArticleDbSconetBEEEtabmtEtablissement : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEEtabmtEtablissement, TArticleDbXMLSconet, (1, NumeroAcademie, Cardinal),
             (2, CodeRNE, String), (3, CodeNature, String), (4, CodeTypeEtab, String), (5, CodeSecteur, String),
             (6, Sigle, String), (7, CodePays, String), (8, DenomPrinc, String), (9, DenomCompl, String),
             (10, Ministere, String), (11, Ligne1Adresse, String), (12, Ligne2Adresse, String),
             (13, Ligne3Adresse, String), (14, Ligne4Adresse, String), (15, BoitePostale, String),
             (16, CodeCommuneInsee, String), (17, CodePostal, String), (18, CommuneEtrangere, String),
             (19, DateOuverture, DateTime), (20, DateFermeture, DateTime), (21, Mel, String), (22, Telephone, String))
};

// --- structures ---
class TArticleDbSconetBEEStructDivision : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEStructDivision, TArticleDbXMLSconet, (1, CodeStructure, String),
             (2, LibelleLong, String), (3, Contrat, Objet<TArticleDbSconetBEENomencContrat>), (4, CodeRNE, String))
};
class TArticleDbSconetBEEStructGroupe : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEStructGroupe, TArticleDbXMLSconet, (1, CodeStructure, String), (2, LibelleLong, String),
             (3, Contrat, Objet<TArticleDbSconetBEENomencContrat>), (4, CodeRNE, String))
};
class TArticleDbSconetBEEStructMEFAppartenace : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEStructMEFAppartenace, TArticleDbXMLSconet,
             (1, MEF, Objet<TArticleDbSconetBEENomencMEF>), (2, Structure, Objet<TArticleDbXMLSconet>),
             (3, EstGroupe, Boolean))
};
class TArticleDbSconetBEEStructDivisionsAppartenance : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEStructDivisionsAppartenance, TArticleDbXMLSconet,
             (1, Structure, Objet<TArticleDbSconetBEEStructDivision>),
             (2, Groupe, Objet<TArticleDbSconetBEEStructGroupe>))
};

// --- pupils ---
// The address fields, the same for the pupils and the responsibles.
#define NV_ADRESSE_BEE(Classe)                                                                     \
  class Classe : public TArticleDbXMLSconet {                                                      \
    NV_ARTICLE(Classe, TArticleDbXMLSconet, (1, AdresseId, String), (2, Ligne1Adresse, String),    \
               (3, Ligne2Adresse, String), (4, Ligne3Adresse, String), (5, Ligne4Adresse, String), \
               (6, BoitePostale, String), (7, CommuneEtrangere, String), (8, CodePostal, String),  \
               (9, CodePays, String), (10, CodeCommuneInsee, String), (11, LLPays, String),        \
               (12, CodeDepartement, String), (13, LibellePostal, String))                         \
  };
NV_ADRESSE_BEE(TArticleDbSconetBEEEleveAdresse)
NV_ADRESSE_BEE(TArticleDbSconetBEERespAdresse)
#undef NV_ADRESSE_BEE

class TArticleDbSconetBEEEleveEleve : public TArticleDbXMLSconet {
  NV_ARTICLE(
      TArticleDbSconetBEEEleveEleve, TArticleDbXMLSconet, (1, EleveId, String), (2, Elenoet, String),
      (3, IdNational, String), (4, IdPrv, String), (5, IdEleveEtab, String), (6, Nom, String), (7, Prenom, String),
      (8, Prenom2, String), (9, Prenom3, String), (10, DateNaiss, DateTime), (11, Doublement, String),
      (12, TelProfessionnel, String), (13, Pays, Objet<TArticleDbSconetBEEGeoPaysNationalite>),
      (14, AccepteSMS, String), (15, DateModification, DateTime), (16, DateSortie, DateTime), (17, Mel, String),
      (18, Regime, Objet<TArticleDbSconetBEENomencRegime>), (19, DateEntree, DateTime), (20, VilleNaissance, String),
      (21, AdresseId, String), (22, Adresse, Objet<TArticleDbSconetBEEEleveAdresse>),
      (23, MotifSortie, Objet<TArticleDbSconetBEENomencMotifSortie>), (24, TelPersonnel, String),
      (25, CodeSexe, String), (26, TelPortable, String), (27, PaysNat, Objet<TArticleDbSconetBEEGeoPaysNationalite>),
      (28, MEF, Objet<TArticleDbSconetBEENomencMEF>), (29, DepartementNaiss, Objet<TArticleDbSconetBEEGeoDepartement>),
      (30, CommuneNaiss, Objet<TArticleDbSconetBEEGeoCommune>), (31, AdhesionTransport, String),
      (32, Provenance, Objet<TArticleDbSconetBEENomencProvenance>))
};
class TArticleDbSconetBEEEleveScolariteAnDernier : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEEleveScolariteAnDernier, TArticleDbXMLSconet,
             (1, Eleve, Objet<TArticleDbSconetBEEEleveEleve>), (2, MEF, Objet<TArticleDbSconetBEENomencMEF>),
             (3, CodeStructure, String), (4, CodeRNE, String), (5, CodeNature, String), (6, Sigle, String),
             (7, DenomPrinc, String), (8, DenomCompl, String), (9, Ligne1Adresse, String), (10, Ligne2Adresse, String),
             (11, Ligne3Adresse, String), (12, Ligne4Adresse, String), (13, BoitePostale, String),
             (14, CommuneEtrangere, String), (15, Mel, String), (16, Telephone, String), (17, CodeCommuneInsee, String),
             (18, LLCommuneInsee, String))
};
class TArticleDbSconetBEEEleveOption : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEEleveOption, TArticleDbXMLSconet, (1, EleveId, String), (2, Elenoet, String))
};
class TArticleDbSconetBEEEleveOptionEleve : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEEleveOptionEleve, TArticleDbXMLSconet, (1, Eleve, Objet<TArticleDbSconetBEEEleveEleve>),
             (2, NumOption, String), (3, ModaliteElect, Objet<TArticleDbSconetBEENomencModaliteElection>),
             (4, Matiere, Objet<TArticleDbSconetBEENomencMatiere>))
};
class TArticleDbSconetBEEEleveStructuresEleve : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEEleveStructuresEleve, TArticleDbXMLSconet, (1, EleveId, String), (2, Elenoet, String))
};
class TArticleDbSconetBEEEleveStructures : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEEleveStructures, TArticleDbXMLSconet, (1, Eleve, Objet<TArticleDbSconetBEEEleveEleve>),
             (2, CodeStructure, String), (3, TypeStructure, String))
};
class TArticleDbSconetBEEEleveBourse : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEEleveBourse, TArticleDbXMLSconet, (1, EleveId, String), (2, Elenoet, String),
             (3, Bourse, Objet<TArticleDbSconetBEENomencBourse>))
};

// --- responsibles ---
class TArticleDbSconetBEERespPersonne : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEERespPersonne, TArticleDbXMLSconet, (1, PersonneId, String), (2, IdPrv, String),
             (3, LCCivilite, String), (4, LLCivilite, String), (5, Nom, String), (6, Prenom, String),
             (7, TelPersonnel, String), (8, TelPortable, String), (9, AccepteSMS, String),
             (10, TelProfessionnel, String), (11, Mel, String), (12, CommunicationAdresse, String),
             (13, AdresseId, String), (14, Adresse, Objet<TArticleDbSconetBEERespAdresse>),
             (15, Profession, Objet<TArticleDbSconetBEENomencProfession>))
};
class TArticleDbSconetBEERespResponsableEleve : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEERespResponsableEleve, TArticleDbXMLSconet,
             (1, Eleve, Objet<TArticleDbSconetBEEEleveEleve>), (2, Personne, Objet<TArticleDbSconetBEERespPersonne>),
             (3, RespLegal, String), (4, Parente, Objet<TArticleDbSconetBEENomencLienParente>),
             (5, RespFinancier, String), (6, PersPaiement, String), (7, PersContact, String))
};

// --- the parameters of every file ---
class TArticleDbSconetBEEParametres : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleDbSconetBEEParametres, TArticleDbXMLSconet, (1, NoeudRacineParam, String),
             (2, ParametresUAJ, String), (3, ParametresAnneeScolaire, DateTime), (4, ParametresDateExport, DateTime),
             (5, ParametresHorodatage, DateTime))
};

// The 41 classes in the order of the exchange base's tables.
const std::vector<TypeClasseArticle>& ClassesArticlesBEE();

}  // namespace nv
