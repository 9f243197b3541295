// Storage of the subjects table ("MATIERE"), the worked example of a stored table: its current layout
// (field by field, declared size 32), the six older layouts it still reads (three of this product's
// formats before 16, three of the marks product's before 12), the reservation of the empty subject, and
// the two converters that finish reading a marks-product base older than 12.0.0 (national subjects and
// their links made from the codes those bases kept in each subject; the teachers' preferred subject).
//
// The declaration below is the whole of the storage: the compiler makes from it `TNetMatiere`, the six
// read-only classes `TNetMatiere<Prod>Avant<v>`, their codecs and `TInstanciateurMatiere`. The rules
// (`TReglesNetMatiere`) are the hooks and predicates the entries name; the policy of the marks-product
// classes runs the teachers' clean-up after the subjects are read.
//
// Ownership: the manager belongs to the storage object; the converters to the base's dictionary.
// Threads: the base's.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/objet_interfacable.h"
#include "kernel/convertisseurs.h"
#include "model/shared/service_drv_matiere.h"
#include "model/shared/service_drv_matiere_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// The names of the two converters of the marks-product bases older than 12.0.0 (the second is added by
// the teachers' table).
inline constexpr const char* NomConvertisseurCodeSconetMatiere = "GestionCodeSconetMatiereTBXAvantDravon";
inline constexpr const char* NomConvertisseurMatierePasEncoreLue = "MatierePasEncoreLueTbxAvant12";
// The colour of the empty subject (silver).
inline constexpr TColor CouleurMatiereVide = 0xC0C0C0;

inline void GetServiceMatiere(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMatiere>& AService) {
  GetService(AListe, AService);
}
inline void GetServiceMatiereGEP(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMatiereGEP>& AService) {
  GetService(AListe, AService);
}
inline void GetServiceRelationMatiereMatiereGEP(TListeProxiesServicesInvocables* AListe,
                                                IPtr<IServiceRelationMatiereMatiereGEP>& AService) {
  GetService(AListe, AService);
}

// The hooks and predicates of the declaration.
struct TReglesNetMatiere {
  // The meta-subject is mandatory unless the record is the empty subject (marks product before 11).
  static bool MetaObligatoireSaufVide(const TypeMatiere& AArticle, TypeNetCommande ACommande);
  // Mandatory only outside a file's reading, unless the record is the empty subject (before 12).
  static bool MetaObligatoireHorsLecture(const TypeMatiere& AArticle, TypeNetCommande ACommande);
  // This product before 16: the discipline, mandatory, kept only when it is not the old empty one.
  static void DisciplineZYV(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeMatiere& AArticle);
  // The marks product from 11: the national code, handed to the converter with the subject's ident.
  static void CodeSconetTBX(stockage::TContexteCodec& AContexte, const std::string& ACode, TypeMatiere& AArticle);
};

// Reserves the empty subject (no label, no code): found by the label-and-code index, else created
// through the subjects' service with colour silver; its number (0 when only searching and absent)
// becomes the table's empty article.
class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxMatiere, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticleVide(bool AChercherSeulement) override;
};

// The national code that each subject of an older marks-product base kept, by subject ident; after the
// read, makes the national subjects of the main establishment and links them to the subjects.
class TConvertisseurMatiereTBXAvantDravon : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  NV_CLASSE(TConvertisseurMatiereTBXAvantDravon, TObjetInterfacable)
 public:
  explicit TConvertisseurMatiereTBXAvantDravon(TBaseXi* ABaseXi);

  // Records the code of the subject (an empty code is not recorded).
  void Ajouter(uint32_t AIdent, const std::string& ACode);
  // The recorded code, empty when none.
  std::string GetCode(uint32_t AIdent) const;
  // For each subject with a code, in number order, in a transaction of its own: the national subject of
  // that registration number in the main establishment, or a new one under a code no national subject
  // of the establishment has (the first 6 characters of the subject's code, else its first 4 followed
  // by 0 to 97); then the link. A subject whose codes are all taken, or whose services fail, is rolled
  // back alone.
  void TraiterPostLecture() override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  void ConvertirMatiere(TNomenclatureMatieresGEP& ANomenclature, uint32_t AEtablissement, uint32_t ANumero);

  TBaseXiDrv* FBaseXiDrv;  // not owned
  std::map<uint32_t, std::string> FDictionnaire;
};

// Lets the teachers read before the subjects keep an empty preferred subject, then gives every teacher
// the empty subject as preferred subject and checks the teachers' references again.
class TConvertisseurMatierePasEncoreLueTbxAvant12 : public TObject {
  NV_CLASSE(TConvertisseurMatierePasEncoreLueTbxAvant12, TObject)
 public:
  // The teachers' table: its records have the reference field "NumeroMatierePref".
  TConvertisseurMatierePasEncoreLueTbxAvant12(TBaseXi* ABaseXi, TXiClientServeur_* AProfesseurs);
  // Each teacher through the table's checked modification; then the null references are forbidden
  // again (EExceptionReferencementInvalide at the first teacher whose references are invalid).
  void NettoyerMatiereSubstitut();

 private:
  TBaseXiDrv* FBaseXiDrv;           // not owned
  TXiClientServeur_* FProfesseurs;  // not owned
};

// The marks-product classes: after the common step (initial articles), the teachers' clean-up when the
// teachers' table registered its converter.
template <class B>
class TApresLectureMatiereTBX : public B {
 public:
  using B::B;
  void FaireApresLectureDonnee(IPtr<IErreur>& AErreur) override {
    B::FaireApresLectureDonnee(AErreur);
    TDictionnaireConvertisseurs* convertisseurs = this->Convertisseurs();
    if (!convertisseurs) return;
    if (auto* nettoyage = ConversionDynamique<TConvertisseurMatierePasEncoreLueTbxAvant12>(
            convertisseurs->Get(NomConvertisseurMatierePasEncoreLue)))
      nettoyage->NettoyerMatiereSubstitut();
  }
};

// clang-format off
#define NV_STOCKAGE_Matiere(E)                                                                                  \
  E(Nom, "MATIERE")                                                                                             \
  E(Regles, TReglesNetMatiere)                                                                                  \
  E(Choix, ZYVAvant1400, PNV_ZYV, 14)                                                                           \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                                 \
  E(Choix, ZYVAvant1600, PNV_ZYV, 15, 0, 99, 3)                                                                 \
  E(Choix, TBXAvant10_0_1, PNV_TAMBRIX, 10, 0, 1)                                                               \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                               \
  E(Choix, TBXAvant1200, PNV_TAMBRIX, 12, 0, 0)                                                                 \
  E(Gestionnaire, TGestionnaireArticlesInitiauxMatiere)                                                        \
  E(Convertisseur, NomConvertisseurCodeSconetMatiere, TConvertisseurMatiereTBXAvantDravon, PNV_TAMBRIX, 12, 0, 0) \
                                                                                                                \
  E(Courante, TNetMatiere, "TypeNetMatiere", ParChamps, 32)                                                     \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                          \
  E(Champ, Courante, 4, Chaine, Code, Code, Copie)                                                              \
  E(Champ, Courante, 8, Chaine, Libelle, Libelle, Copie)                                                        \
  E(Champ, Courante, 12, Chaine, LibelleLong, LibelleLong, Copie)                                               \
  E(Champ, Courante, 16, Integer, CouleurMatiere, CouleurMatiere, Copie)                                        \
  E(Champ, Courante, 28, Cardinal, EffectifParGroupe, EffectifParGroupe, Copie)                                 \
  E(Champ, Courante, 20, Cardinal, IdentMetaMatiere, NumeroMetaMatiere, Ident(MetaMatiere, Non, Non, 0))        \
  E(Champ, Courante, 24, Cardinal, IdentDiscipline, NumeroDiscipline, Ident(Discipline, Non, Non, 0))           \
                                                                                                                \
  E(Ancienne, ZYVAvant1400, TNetMatiereZYVAvant1400, "TypeNetMatiereZYVAvant1400", Bloc, 68)                    \
  E(Champ, ZYVAvant1400, 0, Cardinal, Ident, Ident, Copie)                                                      \
  E(Champ, ZYVAvant1400, 4, A(6), Code, Code, Copie)                                                            \
  E(Champ, ZYVAvant1400, 11, A(32), Libelle, Libelle, Copie)                                                    \
  E(Champ, ZYVAvant1400, 44, Integer, CouleurMatiere, CouleurMatiere, Copie)                                    \
  E(Ignore, ZYVAvant1400, 48, Cardinal, MaxHeures)                                                              \
  E(Champ, ZYVAvant1400, 52, Cardinal, IdentDiscipline, NumeroDiscipline, Crochet(DisciplineZYV))               \
  E(Ignore, ZYVAvant1400, 56, Cardinal, IdentNomenclature)                                                      \
  E(Champ, ZYVAvant1400, 60, Cardinal, EffectifParGroupe, EffectifParGroupe, Copie)                             \
  E(Ignore, ZYVAvant1400, 64, Booleen, EstPonderee)                                                             \
  E(Bourrage, ZYVAvant1400, 65, 3)                                                                              \
                                                                                                                \
  E(Ancienne, ZYVAvant1500, TNetMatiereZYVAvant1500, "TypeNetMatiereZYVAvant1500", Bloc, 64)                    \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                                      \
  E(Champ, ZYVAvant1500, 4, A(6), Code, Code, Copie)                                                            \
  E(Champ, ZYVAvant1500, 11, A(32), Libelle, Libelle, Copie)                                                    \
  E(Champ, ZYVAvant1500, 44, Integer, CouleurMatiere, CouleurMatiere, Copie)                                    \
  E(Ignore, ZYVAvant1500, 48, Cardinal, MaxHeures)                                                              \
  E(Champ, ZYVAvant1500, 52, Cardinal, IdentDiscipline, NumeroDiscipline, Crochet(DisciplineZYV))               \
  E(Champ, ZYVAvant1500, 56, Cardinal, EffectifParGroupe, EffectifParGroupe, Copie)                             \
  E(Ignore, ZYVAvant1500, 60, Booleen, EstPonderee)                                                             \
  E(Bourrage, ZYVAvant1500, 61, 3)                                                                              \
                                                                                                                \
  E(Ancienne, ZYVAvant1600, TNetMatiereZYVAvant1600, "TypeNetMatiereZYVAvant1600", Bloc, 97)                    \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                                      \
  E(Champ, ZYVAvant1600, 4, W(6), Code, Code, Copie)                                                            \
  E(Champ, ZYVAvant1600, 18, W(30), Libelle, Libelle, Copie)                                                    \
  E(Champ, ZYVAvant1600, 80, Integer, CouleurMatiere, CouleurMatiere, Copie)                                    \
  E(Ignore, ZYVAvant1600, 84, Cardinal, MaxHeures)                                                              \
  E(Champ, ZYVAvant1600, 88, Cardinal, IdentDiscipline, NumeroDiscipline, Crochet(DisciplineZYV))               \
  E(Champ, ZYVAvant1600, 92, Cardinal, EffectifParGroupe, EffectifParGroupe, Copie)                             \
  E(Ignore, ZYVAvant1600, 96, Booleen, EstPonderee)                                                             \
                                                                                                                \
  E(Ancienne, TBXAvant10_0_1, TNetMatiereTBXAvant10_0_1, "TypeNetMatiereTBXAvant10_0_1", Bloc, 124,             \
    TApresLectureMatiereTBX)                                                                                    \
  E(Champ, TBXAvant10_0_1, 0, Cardinal, Ident, Ident, Copie)                                                    \
  E(Champ, TBXAvant10_0_1, 4, ASlot(17), Code, Code, Copie)                                                     \
  E(Champ, TBXAvant10_0_1, 21, ASlot(31), Libelle, Libelle, Copie)                                              \
  E(Ignore, TBXAvant10_0_1, 52, ASlot(68), LibelleLong)                                                         \
  E(Champ, TBXAvant10_0_1, 120, Cardinal, IdentMetaMatiere, NumeroMetaMatiere,                                  \
    Ident(MetaMatiere, Si(MetaObligatoireSaufVide), Non, 0))                                                    \
                                                                                                                \
  E(Ancienne, TBXAvant11_0_0, TNetMatiereTBXAvant11_0_0, "TypeNetMatiereTBXAvant11_0_0", Bloc, 132,             \
    TApresLectureMatiereTBX)                                                                                    \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                                    \
  E(Champ, TBXAvant11_0_0, 4, ASlot(17), Code, Code, Copie)                                                     \
  E(Champ, TBXAvant11_0_0, 21, ASlot(31), Libelle, Libelle, Copie)                                              \
  E(Champ, TBXAvant11_0_0, 52, ASlot(68), LibelleLong, LibelleLong, Copie)                                      \
  E(Champ, TBXAvant11_0_0, 120, Cardinal, IdentMetaMatiere, NumeroMetaMatiere,                                  \
    Ident(MetaMatiere, Si(MetaObligatoireSaufVide), Non, 0))                                                    \
  E(Crochet, TBXAvant11_0_0, 124, ASlot(8), CodeSconet, CodeSconetTBX)                                          \
                                                                                                                \
  E(Ancienne, TBXAvant1200, TNetMatiereTBXAvant1200, "TypeNetMatiereTBXAvant1200", Bloc, 250,                   \
    TApresLectureMatiereTBX)                                                                                    \
  E(Champ, TBXAvant1200, 0, Cardinal, Ident, Ident, Copie)                                                      \
  E(Champ, TBXAvant1200, 4, W(16), Code, Code, Copie)                                                           \
  E(Champ, TBXAvant1200, 38, W(30), Libelle, Libelle, Copie)                                                    \
  E(Champ, TBXAvant1200, 100, W(65), LibelleLong, LibelleLong, Copie)                                           \
  E(Champ, TBXAvant1200, 232, Cardinal, IdentMetaMatiere, NumeroMetaMatiere,                                    \
    Ident(MetaMatiere, Si(MetaObligatoireHorsLecture), Non, 0))                                                 \
  E(Crochet, TBXAvant1200, 236, W(6), CodeSconet, CodeSconetTBX)
// clang-format on

NV_STOCKAGE(Matiere)

}  // namespace nv
