// A recording double of the letter and SMS templates' services, as the storage of their tables calls
// them: each call is noted ("LettreType.Creer PROF_MDP.COU 22 Mot de passe 22 0 0 4 4 6",
// "LettreType.ModifierEnregistrementStreamFichier 3 12", "SMSType.Creer 1 1 1 SMS absence 8 45" with
// the origin, the genres, the category, the label, the products' byte and the visibility's integer;
// the stream's size), then the article is created in the in-memory tables (a template's document as an
// external file of kind 2 named after it, with the stream's size and digest), unless Echec is set, when
// the call raises.
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/empreintes.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/messages_cp.h"
#include "model/shared/service_drv_messages.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "storage/shared/net_table_drv_lettres.h"
#include "storage/shared/support/services_geographie_essai.h"

namespace nv::test {

// Answers two service interfaces with one object, on the note list, failure flag and base pointer
// inherited from the shared double. The two `Creer` overloads note the call first, then fill an
// article and create it through `CreerCS`; the modifications and deletions leave the tables
// unchanged and only add a line to `Appels`. `Enregistrer` has to run before a creation, since
// `BaseXi` is null until then.
class TServicesMessagesEssai : public TDoubleServicesEssai,
                               public virtual TNonAttendu<IServiceLettreTypeDrv>,
                               public virtual TNonAttendu<IServiceSMSTypeDRV> {
  NV_CLASSE(TServicesMessagesEssai, TDoubleServicesEssai)
 public:
  // `BaseXi` is set first because `Proxy` reaches the proxy list through it. The explicit template
  // argument selects which interface `this` converts to and the IID it is registered under, hence
  // one call per interface.
  void Enregistrer(TBaseXiDrv* ABaseXi) {
    BaseXi = ABaseXi;
    Proxy<IServiceLettreTypeDrv>(this);
    Proxy<IServiceSMSTypeDRV>(this);
  }

  // Common path of the operations that are only noted. The line carries the method's name but
  // neither its arguments nor its interface: `Supprimer(5)` leaves "Messages.Supprimer". With
  // Echec set, the line is still added before the exception leaves.
  IPtr<IResultat> Autre(const std::string& AMethode) {
    Noter("Messages." + AMethode);
    return nullptr;
  }

  // The stream is measured, not read, and no article changes: a test can check the number and size
  // sent, not a stored document.
  IPtr<IResultat> ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType,
                                                      TFluxSerialisable* AStreamFichier) override {
    // A null stream is noted as -1, which keeps it distinct from an empty one, noted as 0.
    Noter("LettreType.ModifierEnregistrementStreamFichier " + std::to_string(ANumeroLettreType) + " " +
          std::to_string(AStreamFichier ? AStreamFichier->Size() : -1));
    return nullptr;
  }

  // Makes two linked articles, the external file and then the template that refers to it. The date
  // parameter is ignored; the next letter's identifier and delay appear in the note alone.
  IPtr<IResultat> Creer(const std::string& ANomFichier, TFluxSerialisable* AStreamFichier, int32_t AOrigineCreation,
                        const std::string& ALibelle, TypeCategorieMessage ACategorie, uint32_t AIdentLettreTypeSuivante,
                        uint32_t ADelaiLettreTypeSuivante, TDateTime, TypeGenreIndividuMessage AGenreDestinataire,
                        TypeGenreIndividuMessage AGenreCible, bool AProposeeParDefaut,
                        TypeProduitsMessage AProduitsUtilisateurs, TypeOptionsVisibiliteMessage AOptionsVisibilite,
                        uint32_t& ANumeroCree) override {
    // In "PROF_MDP.COU 22 Mot de passe 22 0 0 4 4 6", the first 22 is the origin, the second the
    // category, then come recipient 0, target 0, products 4 and visibility 4. The last 6 is the
    // sum of next letter and delay, so 2 and 4 read the same as 4 and 2. " defaut" follows only
    // when the template is proposed by default.
    Noter("LettreType.Creer " + ANomFichier + " " + std::to_string(AOrigineCreation) + " " + ALibelle + " " +
          std::to_string(static_cast<int>(ACategorie)) + " " + std::to_string(static_cast<int>(AGenreDestinataire)) +
          " " + std::to_string(static_cast<int>(AGenreCible)) + " " + std::to_string(AProduitsUtilisateurs.Octets[0]) +
          " " + std::to_string(EntierDeOptionsVisibilite(AOptionsVisibilite)) + " " +
          std::to_string(AIdentLettreTypeSuivante + ADelaiLettreTypeSuivante) + (AProposeeParDefaut ? " defaut" : ""));
    // A null stream and an empty one both give an empty buffer, so the file article is still
    // created, with size 0 and the digest of no bytes.
    std::string contenu(static_cast<size_t>(AStreamFichier ? AStreamFichier->Size() : 0), '\0');
    if (AStreamFichier && !contenu.empty()) {
      // The caller may hand over a stream positioned at its end, for instance just after writing
      // it; without the rewind the read would not start at the first byte. The former position is
      // not restored.
      AStreamFichier->SetPosition(0);
      AStreamFichier->ReadBuffer(contenu.data(), static_cast<int64_t>(contenu.size()));
    }
    TypeFichierExterne fichier;
    BaseXi->FFichierExterne->InitialiserArticle(fichier);
    fichier.Genre = GFEX_LettreType;
    fichier.CheminRelatif = ANomFichier;
    // Size and digest come from the same buffer, so they agree with each other. The bytes
    // themselves are dropped when the method returns.
    fichier.Taille = static_cast<int64_t>(contenu.size());
    fichier.Checksum = TCryptageInternet::HashageMd5Buffer(contenu);
    TypeLettreType modele;
    BaseXi->FLettreType->InitialiserArticle(modele);
    modele._OrigineCreation = AOrigineCreation;
    modele.Libelle = ALibelle;
    modele._Categorie = static_cast<int32_t>(ACategorie);
    // The file is created at this point because the template needs its number, so it must be
    // complete by now.
    modele.NumeroFichierExterne = BaseXi->FFichierExterne->CreerCS(fichier);
    modele._GenreDestinataire = static_cast<int32_t>(AGenreDestinataire);
    modele._GenreCible = static_cast<int32_t>(AGenreCible);
    modele.ProposeeParDefaut = AProposeeParDefaut;
    modele.ProduitsUtilisateurs = AProduitsUtilisateurs;
    modele._OptionsVisibilite = EntierDeOptionsVisibilite(AOptionsVisibilite);
    // The caller's number is written last: when `Noter` raises, it keeps its former value and
    // neither table has gained an article.
    ANumeroCree = BaseXi->FLettreType->CreerCS(modele);
    return nullptr;
  }

  // Here the recipient comes before the category, the reverse of the letter's order, both in the
  // parameters and in the note. "1 1 1 SMS absence 8 45" reads origin, recipient, category, label,
  // products and visibility.
  IPtr<IResultat> Creer(TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividuMessage AGenreDestinataire,
                        TypeCategorieMessage ACategorie, const std::string& ALibelle, const std::string& ATexte,
                        TypeProduitsMessage AProduitsUtilisateurs, TypeOptionsVisibiliteMessage AOptionsVisibilite,
                        uint32_t& ANumeroCree) override {
    Noter("SMSType.Creer " + std::to_string(static_cast<int>(AOrigineCreation)) + " " +
          std::to_string(static_cast<int>(AGenreDestinataire)) + " " + std::to_string(static_cast<int>(ACategorie)) +
          " " + ALibelle + " " + std::to_string(AProduitsUtilisateurs.Octets[0]) + " " +
          std::to_string(EntierDeOptionsVisibilite(AOptionsVisibilite)));
    // The text goes into the article but not into the note, so a test checks it in the table. The
    // article is initialised before its fields are set, so that initialising cannot overwrite
    // them.
    TypeSMSType sms;
    BaseXi->FSMSType->InitialiserArticle(sms);
    sms._OrigineCreation = static_cast<int32_t>(AOrigineCreation);
    sms._GenreDestinataire = static_cast<int32_t>(AGenreDestinataire);
    sms._Categorie = static_cast<int32_t>(ACategorie);
    sms.Libelle = ALibelle;
    sms.Texte = ATexte;
    sms.ProduitsUtilisateurs = AProduitsUtilisateurs;
    sms._OptionsVisibilite = EntierDeOptionsVisibilite(AOptionsVisibilite);
    ANumeroCree = BaseXi->FSMSType->CreerCS(sms);
    return nullptr;
  }

  // The other methods of both interfaces, which the storage does not call: noted, nil.
  IPtr<IResultat> ModifierNomFichier(uint32_t, const std::string&) override { return Autre("ModifierNomFichier"); }
  // The stream is neither read nor kept, unlike in the letter's creation.
  IPtr<IResultat> ModifierStreamFichier(uint32_t, TFluxSerialisable*, bool) override {
    return Autre("ModifierStreamFichier");
  }
  IPtr<IResultat> ModifierLibelle(uint32_t, const std::string&) override { return Autre("ModifierLibelle"); }
  IPtr<IResultat> ModifierIdentSuivanteLettreType(uint32_t, uint32_t) override {
    return Autre("ModifierIdentSuivanteLettreType");
  }
  IPtr<IResultat> ModifierDelaiSuivanteLettreType(uint32_t, uint32_t) override {
    return Autre("ModifierDelaiSuivanteLettreType");
  }
  IPtr<IResultat> ModifierProposeeParDefaut(uint32_t, bool) override { return Autre("ModifierProposeeParDefaut"); }
  IPtr<IResultat> ModifierProposeeParDefautTableau(const TCardinalDynArray&, bool,
                                                   TypeOptionOperationTableau) override {
    return Autre("ModifierProposeeParDefautTableau");
  }
  IPtr<IResultat> ModifierFichierPresent(uint32_t, bool) override { return Autre("ModifierFichierPresent"); }
  IPtr<IResultat> Supprimer(uint32_t) override { return Autre("Supprimer"); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    return Autre("SupprimerTableau");
  }
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau) override { return Autre("SupprimerToutes"); }
  IPtr<IResultat> ModifierCategorie(uint32_t, TypeCategorieMessage) override { return Autre("ModifierCategorie"); }
  IPtr<IResultat> ModifierTexte(uint32_t, const std::string&) override { return Autre("ModifierTexte"); }
  // One letter apart from `ModifierProposeeParDefaut` above; the notes keep each spelling, so an
  // expected line must match it exactly.
  IPtr<IResultat> ModifierProposeParDefaut(uint32_t, bool) override { return Autre("ModifierProposeParDefaut"); }
  IPtr<IResultat> ModifierProposeParDefautTableau(const TCardinalDynArray&, bool, TypeOptionOperationTableau) override {
    return Autre("ModifierProposeParDefautTableau");
  }
  IPtr<IResultat> Modifier(uint32_t, TypeOrigineCreationSMSType, TypeGenreIndividuMessage, TypeCategorieMessage,
                           const std::string&, const std::string&, bool, TypeOptionsVisibiliteMessage) override {
    return Autre("Modifier");
  }
  IPtr<IResultat> ModifierGenreDestinataire(uint32_t, TypeGenreIndividuMessage) override {
    return Autre("ModifierGenreDestinataire");
  }

 protected:
  // The first match stops the search; an identifier of neither message service is left to the base
  // class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceLettreTypeDrv>(this, iid, obj) ||
           TrouverInterface<IServiceSMSTypeDRV>(this, iid, obj) || TDoubleServicesEssai::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv::test
