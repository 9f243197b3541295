// Storage of the subjects table: the codecs made from the declaration, the hooks of the older layouts,
// the empty subject and the two converters of the older marks-product bases.
#include "storage/shared/net_table_drv_matiere.h"

#include <exception>
#include <string_view>
#include <vector>

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/garde_echec.h"
#include "kernel/xi_client_serveur.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

// Decodes stored subjects and finishes bases whose older layouts kept data in another form. While
// a record is read, the hooks resolve its discipline or hand its national code to the first
// converter, which keeps it by subject ident. After the read, that converter walks the subjects
// and gives each one holding a code its national subject and link, in a separate transaction. The
// second converter works on the teachers instead: its constructor allows null references and its
// clean-up forbids them again once the preferred subjects are filled.
NV_STOCKAGE_DEFINITIONS(Matiere)

namespace {

// The first ANombre characters of a text.
std::string DebutDe(std::string_view ATexte, size_t ANombre) {
  // Counting is done on the u32string, so an accented letter counts as one character and the cut
  // can't fall inside its bytes.
  std::u32string caracteres = CaracteresDe(ATexte);
  // The test matters: resize on a shorter text would pad it with null characters.
  if (caracteres.size() > ANombre) caracteres.resize(ANombre);
  return TexteDe(caracteres);
}

// Candidates of a national code: the first 6 characters of the subject's code, then its first 4
// followed by 0 to 97.
std::vector<std::string> CodesCandidats(const std::string& ACode) {
  // Order is preference. "MATHEMATIQUES" gives "MATHEM", then "MATH0", "MATH1" and so on up to
  // "MATH97": 99 candidates, none longer than 6 characters since the suffix has at most two
  // digits.
  std::vector<std::string> codes{DebutDe(ACode, 6)};
  const std::string prefixe = DebutDe(ACode, 4);
  for (int i = 0; i <= 97; ++i) codes.push_back(prefixe + std::to_string(i));
  return codes;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TReglesNetMatiere

bool TReglesNetMatiere::MetaObligatoireSaufVide(const TypeMatiere& AArticle, TypeNetCommande) {
  return !TXiMatiere::EstLArticleVide(AArticle);
}

// The command is tested first: under C the answer is false even for a filled subject, while any
// other command gives the same answer as MetaObligatoireSaufVide.
bool TReglesNetMatiere::MetaObligatoireHorsLecture(const TypeMatiere& AArticle, TypeNetCommande ACommande) {
  return ACommande != TypeNetCommande::C && !TXiMatiere::EstLArticleVide(AArticle);
}

void TReglesNetMatiere::DisciplineZYV(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                      TypeMatiere& AArticle) {
  auto* disciplines = ConversionDynamique<TXiDiscipline>(stockage::TableDe<TXiDiscipline>(AContexte));
  // The stored ident becomes an article number here; a failed conversion has AContexte.Erreur to
  // report through.
  const uint32_t numero = ConvertirIdentEnNumero(disciplines, AIdent, true, AContexte.Xi(), AContexte.Erreur, false, 0);
  // Without a discipline table the comparison value is 0, so a result of 0 is not stored either.
  const uint32_t ancienneVide = disciplines ? disciplines->NumeroAncienArticleVideZYV() : 0;
  // If the old empty discipline is number 3, an ident resolving to 3 leaves NumeroDiscipline as it
  // was, and one resolving to 5 stores 5.
  if (numero != ancienneVide) AArticle.NumeroDiscipline = numero;
}

// The code is filed under AArticle.Ident, so the ident must be decoded before this hook runs; both
// layouts that name the hook declare Ident first. When no converter of the expected type is
// registered under the name, the code is dropped.
void TReglesNetMatiere::CodeSconetTBX(stockage::TContexteCodec& AContexte, const std::string& ACode,
                                      TypeMatiere& AArticle) {
  TDictionnaireConvertisseurs* convertisseurs = AContexte.Table.Convertisseurs();
  if (!convertisseurs) return;
  if (auto* convertisseur = ConversionDynamique<TConvertisseurMatiereTBXAvantDravon>(
          convertisseurs->Get(NomConvertisseurCodeSconetMatiere)))
    convertisseur->Ajouter(AArticle.Ident, ACode);
}

// ---------------------------------------------------------------------------------------------------
// TGestionnaireArticlesInitiauxMatiere

void TGestionnaireArticlesInitiauxMatiere::GererArticleVide(bool AChercherSeulement) {
  TXiMatiere* matieres = FBaseXiDrv->FMatiere;
  if (!matieres) return;
  TypeMatiere vide;
  // The initialised record supplies the label and code used as search keys below.
  matieres->InitialiserArticle(vide);
  TLignePredefinie ligne;
  ligne.Nom = "MATIERE (matière vide)";
  // The lambdas capture locals by reference, so ligne must not be kept beyond this call.
  ligne.ParLibelle = [&] { return matieres->NumeroArticleDeLibelleEtCode(vide.Libelle, vide.Code); };
  ligne.Creer = [&] {
    IPtr<IServiceMatiere> service;
    GetServiceMatiere(FBaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer("", "", 0, CouleurMatiereVide, false, numero);
    return numero;
  };
  matieres->SetNumeroArticleVide(TrouverOuCreer(ligne, AChercherSeulement));
}

// ---------------------------------------------------------------------------------------------------
// TConvertisseurMatiereTBXAvantDravon

TConvertisseurMatiereTBXAvantDravon::TConvertisseurMatiereTBXAvantDravon(TBaseXi* ABaseXi)
    : TObjetInterfacable(false), FBaseXiDrv(ConversionDynamique<TBaseXiDrv>(ABaseXi)) {}

bool TConvertisseurMatiereTBXAvantDravon::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IConvertisseurPostLecture>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

// A second code for the same ident replaces the first. As empty codes are skipped, an empty answer
// from GetCode means that nothing was recorded.
void TConvertisseurMatiereTBXAvantDravon::Ajouter(uint32_t AIdent, const std::string& ACode) {
  if (!ACode.empty()) FDictionnaire[AIdent] = ACode;
}

std::string TConvertisseurMatiereTBXAvantDravon::GetCode(uint32_t AIdent) const {
  auto it = FDictionnaire.find(AIdent);
  return it == FDictionnaire.end() ? std::string() : it->second;
}

void TConvertisseurMatiereTBXAvantDravon::TraiterPostLecture() {
  if (!FBaseXiDrv || !FBaseXiDrv->FMatiere) return;
  TNomenclatureMatieresGEP* nomenclature = FBaseXiDrv->NomenclatureMatieresGEP();
  if (!nomenclature) return;
  const uint32_t etablissement = nomenclature->NumeroEtablissementPrincipal();
  // The establishment is looked up once for the whole loop. A std::exception raised during one
  // subject's transaction is caught in ConvertirMatiere, so the loop goes on to the next number.
  for (uint32_t numero : FBaseXiDrv->FMatiere->NumerosArticles())
    ConvertirMatiere(*nomenclature, etablissement, numero);
}

void TConvertisseurMatiereTBXAvantDravon::ConvertirMatiere(TNomenclatureMatieresGEP& ANomenclature,
                                                           uint32_t AEtablissement, uint32_t ANumero) {
  TypeMatiere matiere;
  if (!FBaseXiDrv->FMatiere->TryGet(ANumero, matiere)) return;
  // Codes are filed by ident, not by article number, hence the subject is loaded first. Only 6
  // characters are kept: "12345678" becomes "123456".
  const std::string matricule = DebutDe(GetCode(matiere.Ident), 6);
  if (matricule.empty()) return;
  // Declared outside the try so that the handler can reach it; it is still null there if
  // CreerTransaction itself throws.
  IPtr<ITransactionBase> transaction;
  try {
    transaction = FBaseXiDrv->CreerTransaction(false);
    // 0 means that the establishment has no national subject with this registration number, and
    // one must be created.
    uint32_t matiereGEP = ANomenclature.NumeroDEtablissementEtMatricule(AEtablissement, matricule);
    std::string code;
    if (matiereGEP != 0) {
      // An existing national subject keeps its own code, and the link below is made with that code
      // rather than one derived from the subject.
      code = ANomenclature.CodeDe(matiereGEP);
    } else {
      // Takes the first candidate the establishment does not use: with "MATHEM" taken and "MATH0"
      // free, code becomes "MATH0".
      for (const std::string& candidat : CodesCandidats(matiere.Code))
        if (ANomenclature.NumeroDEtablissementEtCode(AEtablissement, candidat) == 0) {
          code = candidat;
          break;
        }
      if (code.empty()) {
        transaction->Rollback();
        return;
      }
      matiereGEP = ANomenclature.CreerMatiereGEP(FBaseXiDrv->ListeProxies(), AEtablissement, matricule, code,
                                                 DebutDe(matiere.Libelle, 25));
    }
    IPtr<IServiceRelationMatiereMatiereGEP> liens;
    GetServiceRelationMatiereMatiereGEP(FBaseXiDrv->ListeProxies(), liens);
    uint32_t lien = 0;
    liens->Creer(ANumero, matiereGEP, code, matricule, lien);
    // One commit covers both the national subject and its link, so a failure while linking also
    // undoes a national subject created just above.
    transaction->Commit();
  } catch (const std::exception&) {
    // This subject only is undone; the next ones go on.
    if (transaction) {
      // A rollback that throws is swallowed too; otherwise the exception would leave the method
      // and stop the remaining subjects.
      try {
        transaction->Rollback();
      } catch (const std::exception&) {
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// TConvertisseurMatierePasEncoreLueTbxAvant12

TConvertisseurMatierePasEncoreLueTbxAvant12::TConvertisseurMatierePasEncoreLueTbxAvant12(
    TBaseXi* ABaseXi, TXiClientServeur_* AProfesseurs)
    : FBaseXiDrv(ConversionDynamique<TBaseXiDrv>(ABaseXi)), FProfesseurs(AProfesseurs) {
  // Stays in force from construction until NettoyerMatiereSubstitut ends, which covers the reading
  // of the teachers.
  if (FProfesseurs) FProfesseurs->SetAutoriserTousReferencementsNuls(true);
}

void TConvertisseurMatierePasEncoreLueTbxAvant12::NettoyerMatiereSubstitut() {
  if (!FProfesseurs || !FBaseXiDrv || !FBaseXiDrv->FMatiere) return;
  // The teachers' table is handled without its record type: the field is found by name and written
  // at its offset in a raw buffer.
  const TInfoChamp* champ = TInfosChamps::GetInfoChamp(FProfesseurs->GetInfosChamps(), "NumeroMatierePref");
  if (champ) {
    const uint32_t vide = FBaseXiDrv->FMatiere->NumeroArticleVide();
    void* contenu = FProfesseurs->AllouerBufferTmp(true);
    {
      // Frees the buffer if an exception leaves this block. The normal path frees it after the
      // block, once the guard is gone, so it is released once either way.
      auto liberation = EnCasDEchec([&] { FProfesseurs->LibererBufferTmp(contenu, true); });
      for (uint32_t numero : FProfesseurs->NumerosArticles()) {
        if (!FProfesseurs->GetContenuArticle_(numero, contenu)) continue;
        // Only this field changes; the rest of the record was loaded just before, so the
        // modification below receives a complete teacher. Copying bytes avoids any assumption
        // about the field's alignment.
        std::memcpy(static_cast<uint8_t*>(contenu) + champ->Offset(), &vide, sizeof vide);
        FProfesseurs->ModifierCS_(numero, contenu);
      }
    }
    FProfesseurs->LibererBufferTmp(contenu, true);
  }
  // Must come last: until the loop has given the teachers the empty subject, their preferred
  // subject may still be null.
  FProfesseurs->SetAutoriserTousReferencementsNuls(false);
}

}  // namespace nv
