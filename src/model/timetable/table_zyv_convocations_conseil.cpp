// Generated parts and walks of the convocations, unavailabilities and hindering courses of councils.
#include "model/timetable/table_zyv_convocations_conseil.h"

#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"

namespace nv {

NV_TABLE_DEFINITIONS(ConvocationConseil)
NV_TABLE_DEFINITIONS(IndisponibiliteConseil)
NV_TABLE_DEFINITIONS(IndisponibiliteParticipantConseil)
NV_TABLE_DEFINITIONS(CoursGenantSession)

// --- Convocations ---

TCardinalDynArray TXiConvocationConseil::NumerosArticlesDeConvoqueNumeroEtGenre(uint32_t ANumero,
                                                                                TypeGenreParticipantConseil AGenre) {
  TypeConvocationConseil masque{};
  masque.GenreConvoque = AGenre;
  masque.NumeroConvoque = ANumero;
  return FIndexParConvoqueEtConseil->TrouverNumeros(masque, 2).ToArray();
}

bool TXiConvocationConseil::Existe(TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque,
                                   uint32_t ANumeroConseil, uint32_t& ANumeroConvocation) {
  ANumeroConvocation = NumeroArticleDeConvoqueEtConseil(AGenreConvoque, ANumeroConvoque, ANumeroConseil);
  return ANumeroConvocation != 0;
}

TCardinalDynArray TXiConvocationConseil::NumerosArticlesDeSessionEtDeConvoqueNumeroEtGenre(
    uint32_t ANumeroSession, uint32_t ANumeroConvoque, TypeGenreParticipantConseil AGenreConvoque) {
  TCardinalDynArray numeros;
  for (uint32_t numero : NumerosArticlesDeConvoqueNumeroEtGenre(ANumeroConvoque, AGenreConvoque)) {
    TypeConseilDeClasse conseil;
    if (FTableConseilDeClasse->TryGet(GetArticle(numero)->FContenu.NumeroConseil, conseil) &&
        conseil.NumeroSession == ANumeroSession)
      numeros.push_back(numero);
  }
  return numeros;
}

// --- Council unavailabilities ---

TCardinalDynArray TXiIndisponibiliteConseil::NumerosArticlesDeSessionConseilNumero(uint32_t ANumeroSession) {
  return ArticlesTels(*FIndexCreation, [this, ANumeroSession](const TypeIndisponibiliteConseil& AIndisponibilite) {
    return FTableConseilDeClasse->NumeroSessionDeConseilNumero(AIndisponibilite.NumeroConseil) == ANumeroSession;
  });
}

bool TXiIndisponibiliteConseil::ConseilNumeroAUneIndisponibiliteALaPlace(uint32_t ANumeroConseil, uint32_t APlace) {
  for (uint32_t numero : NumerosArticlesDeConseilNumero(ANumeroConseil)) {
    const TypeIndisponibiliteConseil indisponibilite = Get(numero);
    if (indisponibilite.PlaceDebut <= APlace && APlace <= indisponibilite.PlaceFin) return true;
  }
  return false;
}

// --- Participant unavailabilities ---

TCardinalDynArray TXiIndisponibiliteParticipantConseil::NumerosArticlesDeParticipantNumeroEtGenre(
    uint32_t ANumero, TypeGenreParticipantConseil AGenre) {
  return NumerosArticlesDeParticipantNumeroEtGenrePourSession(ANumero, AGenre, 0);
}

TCardinalDynArray TXiIndisponibiliteParticipantConseil::NumerosArticlesDeParticipantNumeroEtGenrePourSession(
    uint32_t ANumero, TypeGenreParticipantConseil AGenre, uint32_t ANumeroSession) {
  TypeIndisponibiliteParticipantConseil masque{};
  masque.GenreParticipant = AGenre;
  masque.NumeroParticipant = ANumero;
  TCardinalDynArray numeros;
  for (uint32_t numero : FIndexParParticipant->TrouverNumeros(masque, 2).ToArray())
    if (ANumeroSession == 0 || GetArticle(numero)->FContenu.NumeroSession == ANumeroSession) numeros.push_back(numero);
  return numeros;
}

// --- Hindering courses ---

TCardinalDynArray TXiCoursGenantSession::NumerosArticlesDeSessionNumero(uint32_t ANumero) {
  TypeCoursGenantSession masque{};
  masque.NumeroSession = ANumero;
  return FIndexParSessionPrioriteEtCours->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiCoursGenantSession::NumerosCoursDeSessionNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParSessionEtCours, ANumero, &TypeCoursGenantSession::NumeroSession,
                          &TypeCoursGenantSession::NumeroCours);
}

TCardinalDynArray TXiCoursGenantSession::NumerosSessionsDeCoursNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParCoursEtSession, ANumero, &TypeCoursGenantSession::NumeroCours,
                          &TypeCoursGenantSession::NumeroSession);
}

ListeCardinal TXiCoursGenantSession::GetListeCoursPourCoursGenantSession() {
  ListeCardinal liste;
  TypeIter<TypeCours> iter = FTableCours->FIndexCreation->FromStart();
  while (iter.Suivant()) {
    const TypeCours& cours = iter.FArticle->FContenu;
    if (cours.StatutCours != TypeStatutCours::ConseilDeClasse && cours.Parente != TypeParenteCours::CoursPere)
      liste.Add(iter.Numero());
  }
  return liste;
}

}  // namespace nv
