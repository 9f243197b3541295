/*
 * Runs the establishment transfer without any dialog, for a caller that gives only the code of the
 * establishment to keep. `Transferer` checks the current base, turns the code into ready-made
 * answers and passes them through the same two functions that question a user. The class is
 * reached through the extension dictionary, where the function at the end must have registered it
 * first.
 */
#include "exchange/merge/transfert_etablissement_programme.h"

#include <string>
#include <vector>

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/merge/transfert_etablissement.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {

class TTransfertEtablissementProgramme : public TObjetInterfacable,
                                         public virtual ITransfertEtablissementServeurProgramme {
  NV_CLASSE(TTransfertEtablissementProgramme, TObjetInterfacable)
 public:
  TTransfertEtablissementProgramme() : TObjetInterfacable(true) {}
  bool Transferer(const std::string& ARNE, std::vector<std::string>& ALignes, std::string& AMessage) override {
    TBaseXiZYV* base = BaseZyvCourante();
    // The comma expression sets the message and then yields false as the result, a form used for
    // the refusals below as well. These early exits leave `ALignes` untouched.
    if (!base || !base->ListeProxies()) return AMessage = "Aucune base ouverte", false;
    const uint32_t principal =
        base->FEtablissementBase->NumeroArticleDeRangEtablissement(TypeRangEtablissement::Et_Principal);
    const uint32_t secondaire =
        base->FEtablissementBase->NumeroArticleDeRangEtablissement(TypeRangEtablissement::Et_Secondaire);
    if (principal == 0 || secondaire == 0) return AMessage = "La base ne compte pas deux établissements", false;
    // Needs a non-zero number, which the test just above ensures for both establishments.
    const auto rne = [&](uint32_t AEtablissementBase) {
      const uint32_t numero = base->FEtablissementBase->Get(AEtablissementBase).NumeroEtablissement;
      return base->FEtablissement->Existe(numero) ? std::string(base->FEtablissement->Get(numero).NumeroRNE)
                                                  : std::string();
    };
    // The main establishment is compared first, so it is the one kept if both carry the same code.
    const bool premier = rne(principal) == ARNE;
    if (!premier && rne(secondaire) != ARNE)
      return AMessage = "Aucun des deux établissements n'a le code " + ARNE, false;
    // The command line is the user's answers: the box of that establishment checked, then Yes.
    TQuestionsTransfert questions;
    // `premier` is captured by value and written over the proposed choice. With the secondary's
    // code it is false, so `cible` becomes the secondary and `sources` holds the main.
    questions.Choisir = [premier](const std::string&, const std::string&, const std::string&, bool& APremier) {
      APremier = premier;
      return true;
    };
    questions.Confirmer = [](const std::string&) { return true; };
    uint32_t cible = 0;
    std::vector<uint32_t> sources;
    // The prepared answer is never a cancellation, so a failure here can only come from an empty
    // label.
    if (!ChoisirEtablissementConserve(*base, questions, cible, sources))
      return AMessage = "Les deux établissements ne sont pas nommés", false;
    TRapportTransfert rapport;
    // With one source and an automatic Yes, false can only mean that the report received at least
    // one refusal.
    const bool fait = TransfererEtablissement(*base, base->ListeProxies(), questions, cible, sources, rapport);
    ALignes = rapport.Echecs;
    if (!fait) AMessage = "Le transfert est incomplet : l'établissement retiré reste pour ce qui n'a pas changé";
    return fait;
  }

 protected:
  // Tries the transfer interface first and leaves any other identifier to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<ITransfertEtablissementServeurProgramme>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

void EnregistrerTransfertEtablissementServeurProgramme() {
  // The cast selects the interface part of the object, the one that matches the identifier it is
  // registered under.
  TSingletonDictionnaireExtensions::AjouterExtension(
      ITransfertEtablissementServeurProgramme::IID,
      static_cast<ITransfertEtablissementServeurProgramme*>(Creer<TTransfertEtablissementProgramme>()));
}

}  // namespace nv
