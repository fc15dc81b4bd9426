/*
 * Writes and reads a table as a header, holding the highest identifier and the article count,
 * followed by one entry per announced article: a marker and, if the article could be written, its
 * record. The reader loops on that count, so a writing path that skips an entry would shift all
 * that follows. Articles pass one at a time through the working record of FDescripteur, which the
 * whole table shares. Problems of a single article are collected as sub-errors, while a stream
 * that can no longer be followed raises. Creation, modification and deletion act on FXi between
 * the before and after hooks of the concrete class.
 */
#include "CommunProduits/Xi/NetXi.h"

#include <algorithm>
#include <cstring>

namespace
{
IPtr<IResultat> Erreur(const std::string& ATexte) { return IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreur>(ATexte))); }

// Gives the temporary buffer back on every path.
struct TGardeBufferTmp
{
  TCustomXi* Xi;
  void* Buffer;
  ~TGardeBufferTmp()
  {
    if (Xi)
      Xi->LibererBufferTmp(Buffer, true);
  }
};

// The private stream holds one record at a time.
struct TGardeFluxPrive
{
  // Null for a table that is not enciphered. Clearing at scope exit also covers a record whose
  // writing or reading raised, so its plain bytes do not stay until the next article.
  TBytesStream* Flux;
  ~TGardeFluxPrive()
  {
    if (Flux)
      Flux->Clear();
  }
};
}  // namespace

// Runs the action only if it is active and turns a standard exception into an error, so that one
// failing action stops neither the next ones nor the reading of the table.
IPtr<IErreur> TActionPostLectureArticle::DoExecuter(uint32_t ANumeroArticle)
{
  if (!FActif)
    return nullptr;
  try {
    IPtr<IErreur> LErreur;
    Executer(LErreur, ANumeroArticle);
    return LErreur;
  } catch (const std::exception& E) {
    return IPtr<IErreur>(Creer<TErreur>(std::string(NetXi_RS_ExceptionActionPostLecture) + E.what()));
  }
}

// FArticlesParBloc counts the records of ATailleEnregistrement plus 4 bytes that fit in 16384: a
// size of 60 gives 16384 / 64 = 256, and a size of 20000 gives 0, raised to 1.
TNetXi::TNetXi(TObject* AProprietaire, TBaseXi* ABaseXi, TXiClientServeur_* AXi, std::string ANomTable,
               IPtr<INotificateurNetXi> ANotificateur, std::vector<uint32_t> AVersion, int32_t ATailleEnregistrement, bool AOption,
               IPtr<IChiffreurBase> AChiffreur, bool APersistanceChiffree, TypeSensibiliteDonnees ASensibilite)
    : TCustomNetTable(AProprietaire, std::move(ANomTable), std::move(AVersion), std::move(AChiffreur), APersistanceChiffree, ASensibilite),
      FXi(AXi),
      FBaseXi(ABaseXi),
      FNotificateur(std::move(ANotificateur)),
      FArticlesParBloc(std::max(1, 16384 / (ATailleEnregistrement + 4))),
      FOption(AOption)
{
  // FXi then holds a reference to this table, which BeforeDestruction must take back under the
  // same condition.
  if (FXi && AvecPersistanceXi())
    FXi->SetDelegationSuppression(IPtr<IDelegationSuppressionXi>(this));
}

TNetXi::~TNetXi() = default;

void TNetXi::BeforeDestruction()
{
  // The table's reference to its persistence goes before the destruction's check that nothing
  // references the object any more.
  if (FXi && AvecPersistanceXi())
    FXi->SetDelegationSuppression(nullptr);
  TCustomNetTable::BeforeDestruction();
}

// A table without database information counts as having persistence; only an explicit
// SansPersistanceXi turns it off.
bool TNetXi::AvecPersistanceXi() const { return !InfosBase() || !InfosBase()->SansPersistanceXi(); }

// An empty text means that no hook is known. The results built from it are then plain failures
// instead of cancellations.
std::string TNetXi::TexteHook(const THookXi* AHook) const
{
  if (!AHook)
    return {};
  if (auto* LIndex = dynamic_cast<const TIndexXi*>(AHook))
    return LIndex->ToString();
  return AHook->ClassName();
}

std::string TNetXi::MessageArticleInexistant() const { return Format(NetXi_RS_ArticleInexistant_SS, {Nom(), ClassName()}); }

void TNetXi::DebuterEnvoiPartiel()
{
  TCustomNetTable::DebuterEnvoiPartiel();
  FEnsembleEnvoiPartiel.Vider();
}

void TNetXi::TerminerEnvoiPartiel()
{
  FEnsembleEnvoiPartiel.Vider();
  TCustomNetTable::TerminerEnvoiPartiel();
}

// ---- Writing ----------------------------------------------------------------------------

void TNetXi::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  // The count must be fixed before the base class runs the steps, since EcrireEntete announces it.
  // A partial send counts the collected identifiers, not the articles that still exist.
  FNombreArticles = FEnvoiPartiel ? static_cast<uint32_t>(FEnsembleEnvoiPartiel.Count()) : static_cast<uint32_t>(NombreArticlesTable());
  TCustomNetTable::Serialiser(AFormateur, AFormat);
}

IPtr<IResultat> TNetXi::EcrireEntete(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  // Two 32-bit values written as one raw block; LireEntete relies on the same order and size.
  uint32_t LEntete[2] = {FXi ? FXi->IdentMax() : 0u, FNombreArticles};
  AFormateur->EcrireTampon(LEntete, sizeof(LEntete));
  return nullptr;
}

void TNetXi::EcrireMarqueurSeul(IFormatter* AFormateur) { AFormateur->EcrireCardinal(cMarqueurArticleNonEcrit); }

IPtr<IResultat> TNetXi::EcrireDonnees(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  if (!AFormateur || !FXi)
    return nullptr;
  IPtr<IErreur> LErreur;
  if (FEnvoiPartiel) {
    for (uint32_t LIdent : FEnsembleEnvoiPartiel) {
      // The set holds identifiers, which must be turned into article numbers; 0 means that the
      // identifier no longer has an article.
      uint32_t n = FXi->NumeroDIdent(LIdent);
      if (n)
        AjouterResultatSous(EcrireArticle(AFormateur, AFormat, n, 0), LErreur, NetXi_RS_ErreurEcritureDonnees_S, {Nom()});
      else
        // The article was deleted since its identifier was collected: the header announced an
        // entry for it, and the reader must find one.
        EcrireMarqueurSeul(AFormateur);
    }
    return LErreur;
  }
  TTableauCardinaux LNumeros = FXi->NumerosParIdent();
  uint32_t LEcrits = 0;
  for (uint32_t n : LNumeros) {
    // Ranks start at 1 in a full write, whereas a partial send passes 0 for every article.
    ++LEcrits;
    AjouterResultatSous(EcrireArticle(AFormateur, AFormat, n, static_cast<int32_t>(LEcrits)), LErreur, NetXi_RS_ErreurEcritureDonnees_S,
                        {Nom()});
  }
  // Raised instead of collected: if the header announced 10 articles and 9 entries follow, a
  // reader would take the next bytes for the tenth.
  if (LEcrits != FNombreArticles)
    throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(NetXi_RS_ErreurNombreArticlesEcrits);
  return LErreur;
}

IPtr<IResultat> TNetXi::EcrireArticle(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, uint32_t ANumero, int32_t ARang)
{
  const void* LArticle = TCustomXi::ContenuParNumero(FXi, ANumero);
  // The marker alone keeps the entry count right, and the returned error reports the article.
  if (!LArticle) {
    EcrireMarqueurSeul(AFormateur);
    IPtr<ITraceurArticleNonEcrit> LTraceur;
    if (FBaseXi && FBaseXi->Extensions().TryGet(LTraceur) && LTraceur) {
      try {
        LTraceur->TracerArticleNonEcrit(FXi, ANumero);
      } catch (...) {
        // A trace must not stop the table's writing.
      }
    }
    return Erreur(NetXi_RS_DemandeEcritureArticleInexistant);
  }
  IPtr<IResultat> LResultat;
  bool LEcrit = true;
  uint32_t LIdent = FXi->IdentDuContenu(LArticle);
  // Preparation comes before the marker because its outcome decides which marker is written. A
  // failure here costs this article only: it becomes an unwritten entry with an error. The article
  // exception is caught first to keep its text without the general prefix.
  try {
    if (TXiClientServeur_::EstIdentLocal(LIdent))
      throw ExceptionNetAvecErreur<EExceptionSerialisationArticle>(std::string(NetXi_RS_ArticleLocalPour) + FXi->ClassName());
    PreparerEcritureArticle(LResultat, LArticle, FDescripteur, true, ANumero);
  } catch (const EExceptionSerialisationArticle& E) {
    LResultat = Erreur(E.Message);
    LEcrit = false;
  } catch (const std::exception& E) {
    LResultat = Erreur(std::string(NetXi_RS_Exception) + E.what());
    LEcrit = false;
  }
  // Taken before the marker, so the block given to FGestionBlocs covers the marker as well as the
  // record.
  int64_t LDebut = AFormateur->GetFlux()->GetPosition();
  AFormateur->EcrireCardinal(LEcrit ? cMarqueurArticleEcrit : cMarqueurArticleNonEcrit);
  if (LEcrit)
    EcrireContenuArticle(AFormateur, AFormat, FDescripteur);
  if (FGestionBlocs)
    FGestionBlocs->DefinirBloc(this, LDebut, AFormateur->GetFlux()->GetPosition(), LIdent, ARang, FNombreArticles);
  return LResultat;
}

// A failure here is raised, not collected: the marker already promises a record, and part of it
// may be in the stream.
void TNetXi::EcrireContenuArticle(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, TDescripteurClasseArticle* ADescripteur)
{
  TGardeFluxPrive LGarde{FFluxPrive.get()};
  try {
    if (FInfosArticle.PersistanceChiffree) {
      FFluxPrive->Clear();
      // The private formatter takes the encoding of the outer one, as LireContenuArticle does on
      // its side; with different encodings the strings would be misread.
      FFormateurPrive->SetEncodage(AFormateur->GetEncodage());
      FSerialiseur->EcrireEnregistrement(ADescripteur, FFormateurPrive->CommeFormatter(), AFormat);
      AFormateur->EcrireBytes(FInfosArticle.ChiffreurBase->Chiffrer(FFluxPrive->Bytes(), FInfosArticle.SensibiliteDonnees));
    } else {
      FSerialiseur->EcrireEnregistrement(ADescripteur, AFormateur, AFormat);
    }
  } catch (const std::exception& E) {
    throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(E.what());
  }
}

// ---- Reading ----------------------------------------------------------------------------

IPtr<IResultat> TNetXi::LireEntete(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  // Zeroes first, then the highest identifier and the count, in the order of EcrireEntete.
  uint32_t LEntete[2] = {0, 0};
  AFormateur->LireTampon(LEntete, sizeof(LEntete));
  // Never below what the table already gave out: a lower value would hand out an identifier
  // that an article already holds.
  if (FXi)
    FXi->SetIdentMax(std::max(FXi->IdentMax(), LEntete[0]));
  FNombreArticles = LEntete[1];
  // A table that already holds articles accepts only an empty incoming one: a count of 0 passes,
  // any other raises before an entry is read.
  if (FXi && FXi->NombreArticles() > 0 && FNombreArticles != 0)
    throw ExceptionNetAvecErreur<EExceptionLectureFichier>(Format(NetXi_RS_LectureTableContenantArticles_S, {Nom()}));
  return nullptr;
}

IPtr<IResultat> TNetXi::LireDonnees(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  if (!AFormateur)
    return nullptr;
  IPtr<IErreur> LErreur;
  // The test against 0 ends the loop when the count is the largest 32-bit value: after 4294967295,
  // i wraps to 0 and would otherwise start again.
  for (uint32_t i = 1; i <= FNombreArticles && i != 0; ++i) {
    IPtr<IResultat> LResultat = LireArticle(AFormateur, AFormat, static_cast<int32_t>(i));
    // Past the limit, errors are dropped but reading goes on, because the remaining entries must
    // still be consumed and their articles added.
    if (LResultat && (!LErreur || LErreur->GetNombreSousResultats() < cMaxErreursArticlesTable))
      AjouterResultatSous(LResultat, LErreur, NetXi_RS_ErreurChargement_S, {Nom()});
  }
  return LErreur;
}

// Reads one entry, converts its record into a temporary buffer and adds it to FXi. A null result
// means that there is nothing to report, which includes an article deliberately ignored. Without
// FXi the entry is still consumed but nothing is added.
IPtr<IResultat> TNetXi::LireArticle(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, int32_t ASequence)
{
  void* LBuffer = FXi ? FXi->AllouerBufferTmp(true) : nullptr;
  TGardeBufferTmp LGarde{FXi, LBuffer};
  int64_t LDebut = AFormateur->GetFlux()->GetPosition();
  uint32_t LMarqueur = AFormateur->LireCardinal();
  // This marker has no record after it, so the next entry starts right here and the reading of the
  // table can continue.
  if (LMarqueur == cMarqueurArticleNonEcrit) {
    if (FGestionBlocs)
      FGestionBlocs->SignalerArticleAbsent(0);
    if (InfosBase())
      InfosBase()->SignalerAnomalieLecture(cAnomalieArticleNonEcrit);
    return Erreur(Format(NetXi_RS_ArticleNonEcrit_S, {Nom()}));
  }
  // Any other value means that the position in the stream is lost, so no later entry could be
  // trusted and the read is given up.
  if (LMarqueur != cMarqueurArticleEcrit)
    throw ExceptionNetAvecErreur<EExceptionLectureFichier>(Format(NetXi_RS_CanaryNonVerifie_S, {Nom()}));

  LireContenuArticle(AFormateur, AFormat, FDescripteur);
  // The defaults go in before the conversion, so that a field which the conversion leaves alone
  // does not keep what the temporary buffer held.
  if (FXi)
    FXi->ContenuParDefaut(LBuffer);

  IPtr<IErreur> LErreur;
  IPtr<IResultat> LConversion;
  uint32_t LIdent = 0;
  try {
    // Actions work in two phases: all are initialised before the conversion, then executed once
    // the article has its number.
    for (auto& LAction : FActionsPostLecture)
      LAction->Init();
    ConvertirApresLecture(LConversion, FDescripteur ? FDescripteur->Enregistrement : nullptr, LBuffer, false);
    LIdent = FXi ? FXi->IdentDuContenu(LBuffer) : 0;
    if (FXi && FGestionBlocs)
      FGestionBlocs->DefinirBloc(this, LDebut, AFormateur->GetFlux()->GetPosition(), LIdent, ASequence, FNombreArticles);
  } catch (const EExceptionDeserialisationArticle& E) {
    // A half-converted article is never added.
    AjouterResultatSous(Erreur(E.Message), LErreur, NetXi_RS_ErreurConvertion_S, {Nom()});
    return LErreur;
  }
  if (LConversion) {
    // An ignored article is dropped without error. Any other conversion result is reported, yet
    // the article is still added.
    if (Supports<IArticleAIgnorer>(LConversion))
      return nullptr;
    AjouterResultatSous(LConversion, LErreur, NetXi_RS_ErreurConvertion_S, {Nom()});
  }
  if (!FXi)
    return LErreur;
  // Identifier 0 stands for no article, so such a record is reported and not added.
  if (LIdent == 0) {
    AjouterResultatSous(Erreur(Format(NetXi_RS_IdentZero_S, {Nom()})), LErreur, NetXi_RS_ErreurConvertion_S, {Nom()});
    return LErreur;
  }
  // An article may exceed the maximum of the header: with a maximum of 50 and an article 57, it
  // becomes 57 and CreerArticle will next give 58.
  if (FXi->IdentMax() < LIdent)
    FXi->SetIdentMax(LIdent);
  uint32_t n = FXi->AjouterArticle(LBuffer);
  THookXi* LRefus = n ? nullptr : FXi->HookRefus();
  // The refusing hook gets one chance to amend the buffer, followed by a single new attempt; a
  // second refusal is final and names the hook of that attempt.
  if (!n && LRefus && LRefus->RendreAcceptable(LBuffer)) {
    n = FXi->AjouterArticle(LBuffer);
    LRefus = n ? nullptr : FXi->HookRefus();
  }
  if (n) {
    // Runs before the actions, although its result is added to the errors after theirs.
    IPtr<IResultat> LApresAjout;
    ApresAjoutArticle(LApresAjout, FDescripteur ? FDescripteur->Enregistrement : nullptr, n, LBuffer);
    for (auto& LAction : FActionsPostLecture)
      AjouterResultatSous(LAction->DoExecuter(n), LErreur, NetXi_RS_ErreurConvertion_S, {Nom()});
    AjouterResultatSous(LApresAjout, LErreur, NetXi_RS_ErreurConvertion_S, {Nom()});
  } else {
    AjouterResultatSous(Erreur(Format(NetXi_RS_ErreurCreation_SS, {Nom(), TexteHook(LRefus)})), LErreur, NetXi_RS_ErreurConvertion_S,
                        {Nom()});
  }
  return LErreur;
}

void TNetXi::LireContenuArticle(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, TDescripteurClasseArticle* ADescripteur)
{
  TGardeFluxPrive LGarde{FFluxPrive.get()};
  try {
    if (FInfosArticle.PersistanceChiffree) {
      TBytes LChiffre = AFormateur->LireBytes();
      TBytes LClair = FInfosArticle.ChiffreurBase->Dechiffrer(LChiffre, nullptr, FInfosArticle.SensibiliteDonnees);
      FFluxPrive->Clear();
      if (!LClair.empty())
        FFluxPrive->Write(LClair.data(), static_cast<int64_t>(LClair.size()));
      // Writing left the position at the end of the deciphered bytes; the record must be read from
      // their start.
      FFluxPrive->SetPosition(0);
      FFormateurPrive->SetEncodage(AFormateur->GetEncodage());
      FSerialiseur->LireEnregistrement(ADescripteur, FFormateurPrive->CommeFormatter(), AFormat);
    } else {
      FSerialiseur->LireEnregistrement(ADescripteur, AFormateur, AFormat);
    }
  } catch (const std::exception& E) {
    // The cause is kept for the user: a damaged record otherwise says nothing of itself.
    throw ExceptionNetAvecErreur<EExceptionLectureFichier>(E.what());
  }
}

// The initial articles are loaded before the converters run, so these find them in the table.
IPtr<IResultat> TNetXi::ApresLecture()
{
  if (!FXi)
    return nullptr;
  if (FBaseXi)
    FBaseXi->ChargerArticlesInitiaux(FXi->ClassType(), InfosBase() && InfosBase()->IndicateurChargement());
  if (!FConvertisseursPostTable)
    return nullptr;
  IPtr<IErreur> LErreur;
  AjouterResultatSous(ExecuterConvertisseurs(*FConvertisseursPostTable, FXi->ClassType()), LErreur,
                      NetXi_RS_ErreurConvertisseursPostTable_S, {Nom()});
  return LErreur;
}

// ---- Persistence ------------------------------------------------------------------------

uint32_t TNetXi::CreerArticle(void* AContenu)
{
  // Written into the content before AvantCreationArticle, which can thus rely on it. IdentMax
  // advances only after the addition, so a refused creation does not use up the identifier.
  uint32_t LIdent = FXi->IdentMax() + 1;
  FXi->EcrireIdent(AContenu, LIdent);
  AvantCreationArticle(AContenu, LIdent);
  uint32_t n = FXi->AjouterArticle(AContenu);
  if (!n) {
    // Only a refusal by a hook supplies a text, which makes the result a cancellation; another
    // failure leaves it empty.
    std::string LInfos = FXi->DernierEtat() == cEtatXiAjoutRefuse ? TexteHook(FXi->HookRefus()) : std::string();
    IPtr<IResultat> LRefus(static_cast<IErreur*>(Creer<TResultatBaseCreationImpossible>(this, LInfos)));
    std::rethrow_exception(LRefus->CreerException());
  }
  FXi->SetIdentMax(LIdent);
  SurCreationArticle(n);
  if (FNotificateur)
    FNotificateur->NotifierModification(this);
  // The hooks receive only the number, so whatever they change is in the stored article; it is
  // read back into AContenu to keep the caller's copy current.
  ApresCreationArticle(n);
  (void)FXi->LireArticle(n, AContenu);
  return n;
}

// Follows the same course as CreerArticle, but keeps the identifier; AvantModificationArticle can
// stop everything by raising.
void TNetXi::ModifierArticle(uint32_t ANumero, void* AContenu)
{
  AvantModificationArticle(ANumero, AContenu);
  if (!FXi->ModifierAvecControle(ANumero, AContenu, cModifReferencesVerifiees)) {
    std::string LInfos = FXi->DernierEtat() == cEtatXiModificationRefusee ? TexteHook(FXi->HookRefus()) : std::string();
    IPtr<IResultat> LRefus(static_cast<IErreur*>(Creer<TResultatBaseModificationImpossible>(this, LInfos)));
    std::rethrow_exception(LRefus->CreerException());
  }
  SurModificationArticle(ANumero);
  if (FNotificateur)
    FNotificateur->NotifierModification(this);
  ApresModificationArticle(ANumero);
  (void)FXi->LireArticle(ANumero, AContenu);
}

IPtr<IResultat> TNetXi::Effacer(std::span<const uint32_t> ANumeros)
{
  // A check that raises stops the deletion before anything is deleted.
  AvantSuppressionArticles(ANumeros);
  SurSuppressionArticles(ANumeros);
  // The qualified name runs the deletion of TCustomXi itself, past any override in the class of
  // FXi. The last argument is the index of the last number, hence -1 for an empty list.
  if (!FXi->TCustomXi::SupprimerArticles(ANumeros, static_cast<int32_t>(ANumeros.size()) - 1))
    return IPtr<IResultat>(static_cast<IErreur*>(Creer<TResultatBaseSuppressionImpossible>(this)));
  if (FNotificateur)
    FNotificateur->NotifierModification(this);
  ApresSuppressionArticles(ANumeros);
  return nullptr;
}

void TNetXi::EffacerArticles(std::span<const uint32_t> ANumeros)
{
  IPtr<IResultat> LRefus = Effacer(ANumeros);
  if (LRefus)
    std::rethrow_exception(LRefus->CreerException());
}

bool TNetXi::SupprimerArticles(std::span<const uint32_t> ANumeros, int32_t ADernier)
{
  // ADernier is an inclusive index: 2 takes the first three numbers, a negative value takes none,
  // and one beyond the end is limited to the whole list.
  size_t LNombre = ADernier < 0 ? 0 : std::min(ANumeros.size(), static_cast<size_t>(ADernier) + 1);
  return !Effacer(ANumeros.first(LNombre));
}

// ---- Verification report ----------------------------------------------------------------

void TRapportVerificationListeNumeros::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TRapportVerification::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireChaine(Table ? Table->GetNomTable() : std::string());
  AFormateur->EcrireCompte(static_cast<int32_t>(Numeros.size()));
  // Article numbers have a meaning only in this table, so identifiers travel instead and the
  // reader looks up its own numbers.
  for (uint32_t n : Numeros)
    AFormateur->EcrireCardinal(Table && Table->Xi() ? Table->Xi()->IdentDeNumeroOuErreur(n) : 0u);
}

void TRapportVerificationListeNumeros::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TRapportVerification::Deserialiser(AFormateur, AFormat);
  std::string LNom = AFormateur->LireChaine();
  IPtr<IContexteSerialisation> LContexte = AFormateur->GetContexte();
  TObject* LObjet = LContexte ? LContexte->GetObjet(LNom) : nullptr;
  Table = dynamic_cast<TNetXi*>(LObjet);
  // The table must be found before the list is read, since each identifier is turned into a number
  // through it.
  if (!Table || !Table->Xi())
    throw EExceptionLectureStream(IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreur>(Format(NetXi_RS_PasUneTable_S, {LNom})))));
  int32_t LNombre = AFormateur->LireCompte();
  Numeros.clear();
  for (int32_t i = 0; i < LNombre; ++i)
    Numeros.push_back(Table->Xi()->NumeroDIdentOuErreur(AFormateur->LireCardinal()));
}

void TRapportVerificationListeNumeros::Consolider()
{
  // Without a table every number goes.
  std::erase_if(Numeros, [this](uint32_t n) { return !Table || !Table->Xi() || !Table->Xi()->ArticleExiste(n); });
  std::sort(Numeros.begin(), Numeros.end());
  // Removes only adjacent duplicates, hence the sort before it: {7, 3, 7, 9}, where 9 no longer
  // exists, ends as {3, 7}.
  Numeros.erase(std::unique(Numeros.begin(), Numeros.end()), Numeros.end());
}

void DeclarerClassesNetXi() { DeclarerClasse<TRapportVerificationListeNumeros>(); }
