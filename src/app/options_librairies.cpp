// The library option set: its options in binding order, and the hand-over to the table kernel.
#include "app/options_librairies.h"

#include "kernel/xi.h"

namespace nv {

TypeOptionsLibrairies OptionsLibrairiesCourantes = OptionsLibrairiesParDefaut;

void TOptionsWrapperLibrairies::BindOptions(TypeModeLiaison AMode) {
  // The kernel gets the values validated in every case.
  LierPuisAppliquer(
      AMode, [this](TypeModeLiaison AMode) { BindToutes(AMode); }, &AppliquerOptionsLibrairies);
}

void TOptionsWrapperLibrairies::BindToutes(TypeModeLiaison AMode) {
  TypeOptionsLibrairies& o = OptionsLibrairiesCourantes;
  const TypeOptionsLibrairies& d = OptionsLibrairiesParDefaut;
  Bind("debug", o.Debug, d.Debug, "active le mode de debug (accès aux menus + infos détaillées)", AMode);
  AddSubTree("assertions");
  BindEnum("assertions.asm_int_3", o.AssertAsmInt3, d.AssertAsmInt3, "point d'arrêt automatique sur assertion fausse",
           InfoType<TypeOptionAssert>(), AMode);
  AddSubTree("trace");
  Bind("trace.actif", o.TraceActif, d.TraceActif, "activation des traces", AMode);
  AddSubTree("xi");
  Bind("xi.debugxi", o.DebugXi, d.DebugXi, "debug des xi", AMode);
  Bind("xi.decalagexi", o.DecalageXi, d.DecalageXi,
       "décalage numéros articles des xi (désactivez pour cacher les bugs)", AMode);
  Bind("xi.verifreferencement", o.VerifReferencement, d.VerifReferencement,
       "assert sur référencements invalides (désactivez pour cacher les bugs)", AMode);
  Bind("xi.verifximodifie", o.VerifXiModifie, d.VerifXiModifie, "vérification de non validation", AMode);
  Bind("xi.checkIndexes", o.CheckIndexes, d.CheckIndexes, "vérification des indexes", AMode);
  Bind("xi.IgnoreCheckCurrent", o.IgnoreCheckCurrent, d.IgnoreCheckCurrent,
       "ignore interdiction usage article \"courant\"", AMode);
  Bind("netbase.affichageTrace", o.NetbaseAffichageTrace, d.NetbaseAffichageTrace,
       "Affichage du compte rendu de la lecture et écriture", AMode);
  AddSubTree("resultatbase");
  Bind("resultatbase.tracer", o.ResultatBaseTracer, d.ResultatBaseTracer,
       "Tracer dans le journal d'événements de l'environnement de développement chaque levée d'un TResultatBase",
       AMode);
  Bind("resultatbase.tracerpileappel", o.ResultatBaseTracerPileAppel, d.ResultatBaseTracerPileAppel,
       "Tracer dans le journal d'événements de l'environnement de développement la pile d'appels après chaque "
       "levée d'un TResultatBase",
       AMode);
  Bind("resultatbase.profondeurpileappels", o.ResultatBaseProfondeurPileAppels, d.ResultatBaseProfondeurPileAppels,
       "Profondeur pile d'appels (-1 pour tracer la pile complète)", AMode);
  AddSubTree("serveurhttp");
  Bind("serveurhttp.desactiverfiltrefichiers", o.ServeurHttpDesactiverFiltreFichiers,
       d.ServeurHttpDesactiverFiltreFichiers, "Désactiver le filtrage des fichiers Http", AMode);
  AddSubTree("reseau");
  Bind("reseau.TaillePaquetsFlux", o.ReseauTaillePaquetsFlux, d.ReseauTaillePaquetsFlux,
       "Taille des \"paquets\" lors de l'envoi de flux (en Ko)", AMode);
  Bind("reseau.TraceChargementBase", o.ReseauTraceChargementBase, d.ReseauTraceChargementBase,
       "Trace des temps de transfert de flux", AMode);
  Bind("reseau.ConnexionsParAdresse", o.ReseauConnexionsParAdresse, d.ReseauConnexionsParAdresse,
       "Nombre maximal de connexions simultanées d'une même adresse au serveur (0 : sans limite)", AMode);
  Bind("reseau.DelaiTrameIncomplete", o.ReseauDelaiTrameIncomplete, d.ReseauDelaiTrameIncomplete,
       "Délai (en secondes) après lequel le serveur ferme une connexion dont la trame reste incomplète (0 : aucun)",
       AMode);
  Bind("reseau.DelaiConnexionNonAuthentifiee", o.ReseauDelaiConnexionNonAuthentifiee,
       d.ReseauDelaiConnexionNonAuthentifiee,
       "Délai (en secondes) après lequel le serveur ferme une connexion non authentifiée et muette (0 : aucun)", AMode);
}

void AppliquerOptionsLibrairies() {
  TOptionsXi::SetDebug(OptionsLibrairiesCourantes.Debug);
  TOptionsXi::SetVerifXiModifie(OptionsLibrairiesCourantes.VerifXiModifie);
  TOptionsXi::SetCheckIndexes(OptionsLibrairiesCourantes.CheckIndexes);
}

void InitialiserOptionsLibrairies() {
  OptionsLibrairiesCourantes = OptionsLibrairiesParDefaut;
  AppliquerOptionsLibrairies();
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
}

}  // namespace nv
