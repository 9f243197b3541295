// The journal formats and the alias link of the command classes.
#include "kernel/formats_commandes.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// Journal formats

void TFSFichierCommandes::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  // The format passes itself along, so the object's own method knows which format it is written
  // under. An object without the journal interface is still written, in the complete form.
  if (IPtr<ISerialisationFichierCommandes> s = Supports<ISerialisationFichierCommandes>(AInterface))
    s->SerialiserFichierCommandes(AFormatter, this);
  else
    TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

void TFSFichierCommandes::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  // Reading goes through PreparerLecture, so the choice of the object's reading method is made in
  // one place. The qualified name bypasses virtual dispatch: this body uses this class's choice
  // even when called on a derived format.
  TFSFichierCommandes::PreparerLecture(AInterface).Lire(AFormatter);
}

TLecturePreparee TFSFichierCommandes::PreparerLecture(IInterface* AInterface) const {
  // `this` may be one of the older formats, whose PreparerLecture falls back to this one.
  // DeserialiserFichierCommandes then receives that older format as AFormat, not
  // TFSFichierCommandes.
  if (IPtr<ISerialisationFichierCommandes> lecture = Supports<ISerialisationFichierCommandes>(AInterface))
    return TLecturePreparee::Par<ISerialisationFichierCommandes,
                                 &ISerialisationFichierCommandes::DeserialiserFichierCommandes>(lecture, this);
  return TFSComplet::PreparerLecture(AInterface);
}

void TFSFichierCommandesPlusFormat::SerialiserInterface(IInterface*, IFormatter*) const {
  // Raised before the formatter is touched, so nothing is written. Without this override the class
  // would inherit the writing of the current form.
  throw EFormatterError(MsgEcritureAncienFormat);
}

void TFSFichierCommandesPlusFormat::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  TFSFichierCommandesPlusFormat::PreparerLecture(AInterface).Lire(AFormatter);
}

TLecturePreparee TFSFichierCommandesPlusFormat::PreparerLecture(IInterface* AInterface) const {
  if (IPtr<ISerialisationFichierCommandesPlusFormat> lecture =
          Supports<ISerialisationFichierCommandesPlusFormat>(AInterface))
    return TLecturePreparee::Par<ISerialisationFichierCommandesPlusFormat,
                                 &ISerialisationFichierCommandesPlusFormat::DeserialiserFichierCommandesPlusFormat>(
        lecture, this);
  // The search goes from the most specific form to the most general: the interface of this older
  // form, then ISerialisationFichierCommandes, then the complete format. An object that implements
  // only ISerialisationFichierCommandes is therefore read by its current method.
  return TFSFichierCommandes::PreparerLecture(AInterface);
}

void TFSFichierCommandesAvantArticleNetXiSerialise::SerialiserInterface(IInterface*, IFormatter*) const {
  throw EFormatterError(MsgEcritureAncienFormat);
}

void TFSFichierCommandesAvantArticleNetXiSerialise::DeserialiserInterface(IInterface* AInterface,
                                                                          IFormatter* AFormatter) const {
  TFSFichierCommandesAvantArticleNetXiSerialise::PreparerLecture(AInterface).Lire(AFormatter);
}

TLecturePreparee TFSFichierCommandesAvantArticleNetXiSerialise::PreparerLecture(IInterface* AInterface) const {
  if (IPtr<ISerialisationFichierCommandesAvantArticleNetXiSerialise> lecture =
          Supports<ISerialisationFichierCommandesAvantArticleNetXiSerialise>(AInterface))
    return TLecturePreparee::Par<ISerialisationFichierCommandesAvantArticleNetXiSerialise,
                                 &ISerialisationFichierCommandesAvantArticleNetXiSerialise::
                                     DeserialiserFichierCommandesAvantArticleNetXiSerialise>(lecture, this);
  return TFSFichierCommandes::PreparerLecture(AInterface);
}

bool EstAncienFormatCommandes(TypeClasseFormatSerialisation AFormat) {
  // A nil format answers false, and the test comes first because EstFormat is called through the
  // pointer.
  return AFormat && (AFormat->EstFormat(TFSFichierCommandesPlusFormat::ClasseStatique()) ||
                     AFormat->EstFormat(TFSFichierCommandesAvantArticleNetXiSerialise::ClasseStatique()));
}

// ---------------------------------------------------------------------------------------------------
// Alias link

namespace {
IPtr<IMetaInfo> SourceMetaInfo(const IPtr<ILienInterfaces>& ALien) {
  // The source is asked again on each call and never cached in the delegate, so a link that has
  // lost its source yields nil, not a stale entry.
  return ALien ? Supports<IMetaInfo>(ALien->GetSource()) : nullptr;
}
}  // namespace

IPtr<IMetaInfo> TDelegueAvecAliasCommande::GetMetaInfoAlias() { return SourceMetaInfo(FInterfaces); }

bool TDelegueAvecAliasCommande::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IAvecAliasCommande>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

IPtr<IMetaInfo> TDelegueAliasCommande::GetMetaInfoClasse() { return SourceMetaInfo(FInterfaces); }

bool TDelegueAliasCommande::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IAliasCommande>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void DeclarerAliasCommande(IMetaInfo* AMetaInfoClasse, IMetaInfo* AMetaInfoAlias) {
  if (!AMetaInfoClasse || !AMetaInfoAlias) return;
  // The first declaration wins: a later call for the same class keeps the existing alias, even
  // when it passes another one.
  if (Supports<IAvecAliasCommande>(AMetaInfoClasse)) return;
  IPtr<IInterfaceExtensible> classe = Supports<IInterfaceExtensible>(AMetaInfoClasse);
  IPtr<IInterfaceExtensible> alias = Supports<IInterfaceExtensible>(AMetaInfoAlias);
  // Both sides are checked before anything is created or attached, so a refusal here never leaves
  // a link in one direction only.
  if (!classe || !alias) return;
  // The registry of the two links belongs to them from the first one on.
  auto* referencement = Creer<TReferencementMutuelDInterfaces>();
  IPtr<ILienInterfaces> cote_classe = referencement->GetLienInterfaces(IAvecAliasCommande::IID);
  IPtr<ILienInterfaces> cote_alias = referencement->GetLienInterfaces(IAliasCommande::IID);
  cote_classe->SetSource(AMetaInfoClasse);
  cote_alias->SetSource(AMetaInfoAlias);
  // The links are crossed: the class receives the delegate over the alias's link, and the alias
  // the one over the class's link. With class C and alias "MA", GetMetaInfoAlias on C gives MA and
  // GetMetaInfoClasse on MA gives C; uncrossed, each would answer itself.
  classe->AjouterExtension(IAvecAliasCommande::IID, Creer<TDelegueAvecAliasCommande>(cote_alias));
  alias->AjouterExtension(IAliasCommande::IID, Creer<TDelegueAliasCommande>(cote_classe));
}

IPtr<IMetaInfo> MetaInfoPourJournal(IMetaInfo* AMetaInfo) {
  // Two conditions must hold, the delegate being present and its link still having a source; if
  // either fails, the meta-information itself is used.
  if (IPtr<IAvecAliasCommande> avecAlias = Supports<IAvecAliasCommande>(AMetaInfo))
    if (IPtr<IMetaInfo> alias = avecAlias->GetMetaInfoAlias()) return alias;
  return IPtr<IMetaInfo>(AMetaInfo);
}

IPtr<IMetaInfo> MetaInfoDepuisJournal(IMetaInfo* AMetaInfo) {
  // Undoes MetaInfoPourJournal: C is written as MA and MA is read back as C. A meta-information
  // with no link passes through both functions unchanged.
  if (IPtr<IAliasCommande> alias = Supports<IAliasCommande>(AMetaInfo))
    if (IPtr<IMetaInfo> classe = alias->GetMetaInfoClasse()) return classe;
  return IPtr<IMetaInfo>(AMetaInfo);
}

void DeclarerFormatsCommandes() {
  // The results are dropped, as the calls are made for their effect on the registry.
  TSingletonMetaInfo::GetMetaInfoClasse(TFSFichierCommandes::ClasseStatique());
  TSingletonMetaInfo::GetMetaInfoClasse(TFSFichierCommandesPlusFormat::ClasseStatique());
  TSingletonMetaInfo::GetMetaInfoClasse(TFSFichierCommandesAvantArticleNetXiSerialise::ClasseStatique());
}

}  // namespace nv
