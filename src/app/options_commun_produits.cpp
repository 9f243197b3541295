// The shared option set: its options in binding order, and the journalling of the switches that lift
// password checks.
#include "app/options_commun_produits.h"

#include "core/journaux_evenements.h"

namespace nv {

TypeOptionsCommunProduits OptionsCommunProduitsCourantes = OptionsCommunProduitsParDefaut;

void TOptionsWrapperCommunProduits::BindOptions(TypeModeLiaison AMode) {
  TypeOptionsCommunProduits& o = OptionsCommunProduitsCourantes;
  const TypeOptionsCommunProduits& d = OptionsCommunProduitsParDefaut;
  Bind("debug", o.Debug, d.Debug, "active le mode de debug", AMode);
  Bind("autoriser_mdpSPR_vide", o.AutoriserMdpSPRVide, d.AutoriserMdpSPRVide, "autorise un mot de passe vide pour SPR",
       AMode);
  Bind("tracetachecompactage", o.TraceTacheCompactage, d.TraceTacheCompactage,
       "active les traces de la tache de compactage dans le journal d'événements", AMode);
  Bind("autoriser_motdepasseadminvide", o.AutoriserMotDePasseAdminVide, d.AutoriserMotDePasseAdminVide,
       "supprime le contrôle sur la taille du mot de passe administrateur", AMode);
  Bind("demandeexportsts.urltestactive", o.DemandeExportSTSUrlTestActive, d.DemandeExportSTSUrlTestActive,
       "activation url de test de demande d'export ZYV vers STS", AMode);
  Bind("demandeexportsts.urltest", o.DemandeExportSTSUrlTest, d.DemandeExportSTSUrlTest,
       "url de test de demande d'export ZYV vers STS", AMode);
  Bind("demandeexportent.urltestactive", o.DemandeExportENTUrlTestActive, d.DemandeExportENTUrlTestActive,
       "activation url de test de demande d'export ZYV vers ENT", AMode);
  Bind("majautoserviceweb.actif", o.MajAutoServiceWebActif, d.MajAutoServiceWebActif,
       "activation de la MAJ Auto par service web (Si =False, alors ZuzOdeZOR)", AMode);
  Bind("majautoserviceweb.testserveurmaj", o.MajAutoServiceWebTestServeurMaj, d.MajAutoServiceWebTestServeurMaj,
       "activation du serveur-test d'install des MAJ", AMode);
  Bind("majautoserviceweb.urltestactive", o.MajAutoServiceWebUrlTestActive, d.MajAutoServiceWebUrlTestActive,
       "activation url de test du service web de MAJ Automatique", AMode);
  Bind("majautoserviceweb.urltest", o.MajAutoServiceWebUrlTest, d.MajAutoServiceWebUrlTest,
       "url de test du service web de MAJ Automatique", AMode);
  Bind("majautoserviceweb.timersleep", o.MajAutoServiceWebTimerSleep, d.MajAutoServiceWebTimerSleep,
       "Temps (en ms) que l'application va mettre pour quitter", AMode);
  AddSubTree("SMS");
  Bind("SMS.Envoyer", o.SMSEnvoyer, d.SMSEnvoyer, "Désactiver cette option pour tests", AMode);
  Bind("SMS.TracerEnvoi", o.SMSTracerEnvoi, d.SMSTracerEnvoi, "Tracer la requête émise", AMode);
  Bind("SMS.TracerReponse", o.SMSTracerReponse, d.SMSTracerReponse, "Tracer la réponse", AMode);
  Bind("SMS.UtiliserAncienneVersion", o.SMSUtiliserAncienneVersion, d.SMSUtiliserAncienneVersion,
       "Réactiver l'ancien code de gestion des SMS", AMode);
  Bind("SMS.ModeTest", o.SMSModeTest, d.SMSModeTest, "Utiliser le serveur sms de test", AMode);
  Bind("SMS.URLServeurSMSTest", o.SMSURLServeurSMSTest, d.SMSURLServeurSMSTest, "URL de contact du Serveur SMS de test",
       AMode);
  Bind("SMS.VersionGestionnaireSMS", o.SMSVersionGestionnaireSMS, d.SMSVersionGestionnaireSMS,
       "Numero de version du gestionnaire de SMS (par défaut 30 = 3.0)", AMode);
}

void InitialiserOptionsCommunProduits() {
  OptionsCommunProduitsCourantes = OptionsCommunProduitsParDefaut;
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduits>();
}

int JournaliserOptionsSensibles() {
  struct Sensible {
    bool Valeur;
    const char* Clef;
  };
  const Sensible sensibles[] = {
      {OptionsCommunProduitsCourantes.AutoriserMdpSPRVide, "autoriser_mdpSPR_vide"},
      {OptionsCommunProduitsCourantes.AutoriserMotDePasseAdminVide, "autoriser_motdepasseadminvide"},
  };
  int nombre = 0;
  IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  for (const Sensible& s : sensibles) {
    if (!s.Valeur) continue;
    ++nombre;
    if (journaux)
      journaux->AjouterEvenement("Application", PrioriteAvertissement, "Option de sécurité désactivée",
                                 std::string("L'option \"") + s.Clef + "\" supprime un contrôle de mot de passe.", 1);
  }
  return nombre;
}

}  // namespace nv
