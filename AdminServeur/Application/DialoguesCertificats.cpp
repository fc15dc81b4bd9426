/*
 * Three modal certificate dialogs for the console (import wizard, read-only view, selection list),
 * with the functions that give them their texts and carry out an import. An import runs from the
 * wizard's edits through a whole read of the file, a password check and a parse into a memory
 * store before the destination is touched; its outcome comes back as a message shown in the same
 * form. The view and the list draw what they show from LignesVueCertificat and
 * ElementSelectionCertificat. TDialoguesCertificats wraps each form in an owner that frees it when
 * the call ends, and must be registered before callers can find it by its interface.
 */
#include "AdminServeur/Application/DialoguesCertificats.h"

#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/TypesBoutonsDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/VnListBox.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Chiffrement/HandlesAlgorithmes.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Objet.h"

namespace
{
// At 96 DPI.
constexpr int Marge = 10;
constexpr int HauteurEdit = 22;
constexpr int HauteurPanelBoutons = 26;
constexpr int LargeurBouton = 75;
// Form sizes are client sizes, without title bar and borders. The view has a width but no height
// here, because its height follows from the number of lines shown.
constexpr int LargeurImport = 460;
constexpr int HauteurImport = 250;
constexpr int LargeurVue = 640;
constexpr int LargeurLibelleVue = 140;
constexpr int HauteurLigneVue = 20;
constexpr int LargeurSelection = 560;
constexpr int HauteurSelection = 320;

// Clears a clear-text copy of a secret before its memory goes back.
struct TEffaceur
{
  // Held by reference, so the string must be declared before its eraser: locals are destroyed in
  // reverse order, and the wipe has to run while the buffer still exists.
  std::string& FTexte;
  ~TEffaceur()
  {
    // A plain memset on memory about to be released may be optimised away; OPENSSL_cleanse is made
    // not to be.
    if (!FTexte.empty())
      OPENSSL_cleanse(FTexte.data(), FTexte.size());
  }
};

// A folder, a device or a file this user may not read is as unreadable as a missing one.
bool TryLireFichier(const std::string& AFichier, std::vector<uint8_t>& AOctets)
{
  // With an error_code, the file system test answers false on a refused or broken path instead of
  // throwing.
  std::error_code LErreur;
  if (!std::filesystem::is_regular_file(AFichier, LErreur))
    return false;
  // Growing the vector can throw on a very large file; that too becomes a plain false.
  try {
    std::ifstream LFlux(AFichier, std::ios::binary);
    if (!LFlux)
      return false;
    AOctets.assign(std::istreambuf_iterator<char>(LFlux), std::istreambuf_iterator<char>());
    // An empty file counts as a failure, so a caller that gets true has at least one byte to
    // parse.
    return !LFlux.bad() && !AOctets.empty();
  } catch (const std::exception&) {
    // Drops whatever was read before the failure, so no partial content goes back to the caller.
    AOctets.clear();
    return false;
  }
}

// The common name, written first in the simple form; the whole simple form when it has none.
std::string NomCourt(const std::string& ANomSimple)
{
  // "srv01, Exemple, FR" gives "srv01"; "srv01" alone has no separator and is returned as it is.
  size_t LVirgule = ANomSimple.find(", ");
  return LVirgule == std::string::npos ? ANomSimple : ANomSimple.substr(0, LVirgule);
}

// For a PKCS#12 file, whether the password opens it; true for any other kind of file. An empty
// password is tried both as no password and as the empty one, as files are made either way.
bool MotDePasseOuvre(const std::vector<uint8_t>& AOctets, const TypeMotDePasseOffusque& AMotDePasse)
{
  // d2i_PKCS12 moves the pointer it is given past what it parsed, hence a copy apart from the
  // vector's own.
  const unsigned char* p = AOctets.data();
  PKCS12* LPfx = d2i_PKCS12(nullptr, &p, static_cast<long>(AOctets.size()));
  if (!LPfx) {
    // A PEM or plain DER certificate fails to parse here, which is expected. The errors this
    // leaves in OpenSSL's per-thread queue are dropped, so that a later call does not take them
    // for its own.
    ERR_clear_error();
    return true;
  }
  // Without a MAC there is nothing to test the password against: the answer stays true and the
  // import itself has to settle it.
  bool LOk = true;
  if (PKCS12_mac_present(LPfx)) {
    std::string LClair = AMotDePasse.ValeurEnClair();
    TEffaceur LEffaceur{LClair};
    // A null password and "" give different MAC keys in PKCS#12, as the empty string still
    // contributes its two-byte terminator; one may pass where the other fails.
    LOk = LClair.empty() ? PKCS12_verify_mac(LPfx, nullptr, 0) == 1 || PKCS12_verify_mac(LPfx, "", 0) == 1
                         : PKCS12_verify_mac(LPfx, LClair.c_str(), static_cast<int>(LClair.size())) == 1;
  }
  PKCS12_free(LPfx);
  ERR_clear_error();
  return LOk;
}

// Day first, in UTC and not in local time: 5 March 2031 at 07:08:09 gives "05/03/2031 07:08:09
// (UTC)".
std::string DateUtc(int64_t AUtcMs)
{
  TSystemTime t = UtcMsEnSystemTime(AUtcMs);
  return Format(DialoguesCertificats_RS_DateUtc_DDDDDD, {t.wDay, t.wMonth, t.wYear, t.wHour, t.wMinute, t.wSecond});
}

// Most significant byte first, as certificates are shown everywhere.
std::string NumeroSerie(ICertificat& ACertificat)
{
  // The X509 is borrowed from the certificate, and the serial number from the X509: the BIGNUM
  // made below is the one thing to free here. A certificate without a context gives an empty text.
  X509* LX = ACertificat.Contexte(false);
  if (!LX)
    return {};
  BIGNUM* LBn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(LX), nullptr);
  if (!LBn)
    return {};
  // BN_num_bytes counts the significant bytes: 0x01A2 takes two, 01 then A2, while zero takes
  // none. The vector is then empty and the serial is written "00" further down, so that it can't
  // be confused with an unreadable one.
  std::vector<uint8_t> LOctets(static_cast<size_t>(BN_num_bytes(LBn)));
  BN_bn2bin(LBn, LOctets.data());
  BN_free(LBn);
  return LOctets.empty() ? std::string("00") : TableauOctetsEnHexa(LOctets, true);
}

// Joins the names of the usages present, in the table's order: digital signature with key
// encipherment gives "Signature numérique, Chiffrement de clé". An empty set gives the "not
// specified" text instead of a blank.
std::string UsagesCle(TypeUsagesCle AUsages)
{
  // In the order of the extension's bits, the most common first.
  static const std::pair<TypeUsageCle, const char*> CNoms[] = {
    {ucSignatureNumerique, "Signature numérique"},
    {ucNonRepudiation, "Non-répudiation"},
    {ucChiffrementCle, "Chiffrement de clé"},
    {ucChiffrementDonnees, "Chiffrement des données"},
    {ucAccordCle, "Accord de clé"},
    {ucSignatureCertificat, "Signature de certificat"},
    {ucSignatureCrl, "Signature de liste de révocation"},
    {ucSignatureCrlHorsLigne, "Signature de liste de révocation hors ligne"},
    {ucChiffrementSeul, "Chiffrement seul"},
  };
  std::string LRes;
  for (const auto& [LUsage, LNom] : CNoms)
    if (AUsages.Contient(LUsage))
      LRes += (LRes.empty() ? "" : ", ") + std::string(LNom);
  return LRes.empty() ? DialoguesCertificats_RS_NonPrecise.Texte() : LRes;
}

// Same joining as UsagesCle, over the three extended usages of the table. A set holding none of
// them reads as not specified.
std::string UsagesEtendus(TypeUsagesEtendus AUsages)
{
  static const std::pair<TypeUsageEtendu, const char*> CNoms[] = {
    {ueAuthentificationServeur, "Authentification du serveur"},
    {ueAuthentificationClient, "Authentification du client"},
    {ueOuvertureSessionCarteAPuce, "Ouverture de session par carte à puce"},
  };
  std::string LRes;
  for (const auto& [LUsage, LNom] : CNoms)
    if (AUsages.Contient(LUsage))
      LRes += (LRes.empty() ? "" : ", ") + std::string(LNom);
  return LRes.empty() ? DialoguesCertificats_RS_NonPrecise.Texte() : LRes;
}

// The store's name is the last part of its folder: "/x/magasins/MY/" loses its final slash, then
// gives "MY". A null store, an empty folder or "/" leaves nothing, and the personal store's name
// is used.
std::string NomMagasinDe(const IPtr<IMagasinCertificats>& AMagasin)
{
  std::string LDossier = AMagasin ? AMagasin->Dossier() : std::string();
  while (!LDossier.empty() && LDossier.back() == '/')
    LDossier.pop_back();
  size_t LBarre = LDossier.rfind('/');
  std::string LNom = LBarre == std::string::npos ? LDossier : LDossier.substr(LBarre + 1);
  return LNom.empty() ? std::string(CMagasinPersonnel) : LNom;
}

// The form owns the button, so the returned pointer must not be freed. A result other than mrNone
// closes the modal form on a click; with mrNone the caller has to attach a handler. ALargeur is
// given at 96 DPI and scaled here.
TVnButton* BoutonADroite(TVnSkinForm* AFiche, TWinControl* APanel, const char* ANom, TModalResult AResultat, const std::string& ACaption,
                         int ALargeur)
{
  const auto D = [AFiche](int v) { return ::AdapterAuDPI(v, AFiche->GetCurrentPPI()); };
  auto* b = Creer<TVnButton>(AFiche);
  b->SetName(ANom);
  b->SetCaption(ACaption);
  b->SetWidth(D(ALargeur));
  b->SetModalResult(AResultat);
  b->SetAlignWithMargins(true);
  b->Margins().Definir(D(3), 0, 0, 0);
  b->SetAlign(alRight);
  b->SetParent(APanel);
  return b;
}

// The strip docked at the bottom that carries each dialog's buttons. Its caption is emptied so
// that no text is drawn behind them.
TVnSkinPanel* PanelBoutons(TVnSkinForm* AFiche)
{
  const auto D = [AFiche](int v) { return ::AdapterAuDPI(v, AFiche->GetCurrentPPI()); };
  auto* p = Creer<TVnSkinPanel>(AFiche);
  p->SetName("PanelBoutons");
  p->SetCaption("");
  p->SetBevelOuter(bvNone);
  p->SetHeight(D(HauteurPanelBoutons));
  p->SetAlignWithMargins(true);
  p->Margins().Definir(D(Marge), 0, D(Marge), D(Marge));
  p->SetAlign(alBottom);
  p->SetParent(AFiche);
  return p;
}

// Stacks controls from the top of a form in the order they come.
class TEmpileur
{
public:
  explicit TEmpileur(TVnSkinForm* AFiche) : FFiche(AFiche) {}
  // Reads the form's PPI at each call, so sizes follow the screen the form is on when it is built.
  int D(int v) const { return ::AdapterAuDPI(v, FFiche->GetCurrentPPI()); }
  template <class C>
  C* Empiler(C* c, int AEspaceAvant = 3)
  {
    // Controls aligned to the top are laid out by their Top value, so each one gets a larger one
    // than the last: 100, 200, 300 at 96 DPI. The real positions come from the alignment; these
    // values just fix the order.
    c->SetTop(++FRang * D(100));
    c->SetAlignWithMargins(true);
    c->Margins().Definir(D(Marge), D(AEspaceAvant), D(Marge), 0);
    c->SetAlign(alTop);
    c->SetParent(FFiche);
    return c;
  }
  TVnLabel* Libelle(const char* ANom, const std::string& ACaption, int AEspaceAvant = 3)
  {
    auto* l = Creer<TVnLabel>(FFiche);
    l->SetName(ANom);
    l->SetAutoSize(true);
    l->SetCaption(ACaption);
    return Empiler(l, AEspaceAvant);
  }

private:
  TVnSkinForm* FFiche;
  int FRang = 0;
};
}  // namespace

// Four stages, each with its own way out: read the file, test the password, parse into a memory
// store, copy into ADestination. The first three leave the destination untouched; the fourth keeps
// a log to undo itself. AImportes is emptied on entry and filled at the very end, so it is empty
// whenever the result is false. ADestination must not be null.
bool TryImporterFichierCertificatsEntier(const std::string& AFichier, const TypeMotDePasseOffusque& AMotDePasse,
                                         const IPtr<IMagasinCertificats>& ADestination, std::vector<IPtr<ICertificat>>& AImportes,
                                         std::string& AMessage)
{
  AImportes.clear();
  AMessage.clear();
  std::vector<uint8_t> LOctets;
  if (!TryLireFichier(AFichier, LOctets)) {
    AMessage = Format(DialoguesCertificats_RS_FichierIllisible_S, {AFichier});
    return false;
  }
  // No password typed is the empty password, which files made without one carry.
  TypeMotDePasseOffusque LMotDePasse = AMotDePasse;
  if (LMotDePasse.ValeurOffusquee.empty())
    LMotDePasse.AffecterValeur("");
  // Tested before the parse so that a wrong password gets its own message, and not the one about a
  // file without any readable certificate.
  if (!MotDePasseOuvre(LOctets, LMotDePasse)) {
    AMessage = Format(DialoguesCertificats_RS_MotDePasseIncorrect_S, {AFichier});
    return false;
  }
  // Read whole into a store of its own first: a file that fails half way leaves nothing behind.
  std::vector<IPtr<ICertificat>> LLus;
  try {
    LLus = ImporterFichierCertificats(LOctets, LMotDePasse, CreerMagasinMemoire({}));
  } catch (const std::exception& E) {
    AMessage = Format(DialoguesCertificats_RS_AucunCertificat_SS, {AFichier, std::string(E.what())});
    return false;
  }
  // A parse that throws nothing but yields nothing is a failure too, reported as an unreadable
  // file.
  if (LLus.empty()) {
    AMessage = Format(DialoguesCertificats_RS_FichierIllisible_S, {AFichier});
    return false;
  }
  // Each added certificate with the one it replaced, if any, to take everything back.
  std::vector<std::pair<IPtr<ICertificat>, IPtr<ICertificat>>> LAjouts;
  try {
    for (const IPtr<ICertificat>& C : LLus) {
      // Looked up before the addition: afterwards the same thumbprint would find the new
      // certificate and the replaced one could no longer be put back.
      IPtr<ICertificat> LRemplace = ADestination->ChercherParEmpreinte(C->Empreinte(HandleAlgoSha1));
      // The object the store returns is what is logged, since it is the one to remove on undo and
      // the one handed to the caller.
      IPtr<ICertificat> LStocke = ADestination->Ajouter(C, "");
      LAjouts.emplace_back(LStocke, LRemplace);
    }
  } catch (const std::exception& E) {
    // Undone newest first. Take A, B, C with an older A already stored and C failing: B is
    // removed, then the older A put back. The order matters if X comes twice in the file: the
    // second entry has the first X as its replaced one, so X is put back, then removed by the
    // first entry. The other way round would leave it in the store.
    for (auto it = LAjouts.rbegin(); it != LAjouts.rend(); ++it) {
      // One try for each entry, so a refusal on one certificate does not stop the others from
      // being taken back.
      try {
        if (it->second)
          (void)ADestination->Ajouter(it->second, "");
        else
          ADestination->Retirer(it->first);
      } catch (const std::exception&) {
        // The store refuses even the undoing: the message below still says the import failed.
      }
    }
    AMessage = Format(DialoguesCertificats_RS_EchecImport_S, {std::string(E.what())});
    return false;
  }
  // Reached once every addition has succeeded.
  for (auto& [LStocke, LRemplace] : LAjouts)
    AImportes.push_back(LStocke);
  return true;
}

// Twelve lines whatever the certificate holds: a missing friendly name, DNS list or serial number
// leaves an empty value, not a missing line. The view sizes itself from the number of lines, so
// one added here needs no change there.
std::vector<std::pair<std::string, std::string>> LignesVueCertificat(ICertificat& ACertificat)
{
  std::string LNomsDns;
  for (const std::string& N : ACertificat.NomsDns())
    LNomsDns += (LNomsDns.empty() ? "" : ", ") + N;
  std::vector<std::pair<std::string, std::string>> LRes = {
    {DialoguesCertificats_RS_Sujet.Texte(), ACertificat.NomSujet(CFormatNomX500)},
    {DialoguesCertificats_RS_Emetteur.Texte(), ACertificat.NomEmetteur(CFormatNomX500)},
    {DialoguesCertificats_RS_NomConvivial.Texte(), ACertificat.NomConvivial()},
    {DialoguesCertificats_RS_DebutValidite.Texte(), DateUtc(ACertificat.DebutValidite())},
    {DialoguesCertificats_RS_FinValidite.Texte(), DateUtc(ACertificat.FinValidite())},
    {DialoguesCertificats_RS_NumeroSerie.Texte(), NumeroSerie(ACertificat)},
    {DialoguesCertificats_RS_EmpreinteSha1.Texte(), TableauOctetsEnHexa(ACertificat.Empreinte(HandleAlgoSha1), true)},
    {DialoguesCertificats_RS_EmpreinteSha256.Texte(), TableauOctetsEnHexa(ACertificat.Empreinte(HandleAlgoSha256), true)},
    {DialoguesCertificats_RS_UsagesCle.Texte(), UsagesCle(ACertificat.UsagesCle())},
    {DialoguesCertificats_RS_UsagesEtendus.Texte(), UsagesEtendus(ACertificat.UsagesEtendus())},
    {DialoguesCertificats_RS_NomsDns.Texte(), LNomsDns},
    {DialoguesCertificats_RS_ClePrivee.Texte(),
     ACertificat.APourClePrivee() ? DialoguesCertificats_RS_Oui.Texte() : DialoguesCertificats_RS_Non.Texte()},
  };
  return LRes;
}

// Subject "srv01, Exemple", issuer "AC Interne, Exemple" and an end on 5 March 2031 give "srv01 —
// délivré par AC Interne — expire le 05/03/2031".
std::string ElementSelectionCertificat(ICertificat& ACertificat)
{
  // The day is the UTC one, as in the certificate view, so both screens agree on the expiry date.
  TSystemTime t = UtcMsEnSystemTime(ACertificat.FinValidite());
  std::string LFin = Format("%.2d/%.2d/%.4d", {t.wDay, t.wMonth, t.wYear});
  return Format(DialoguesCertificats_RS_ElementSelection_SSS,
                {NomCourt(ACertificat.NomSujet(CFormatNomSimple)), NomCourt(ACertificat.NomEmetteur(CFormatNomSimple)), LFin});
}

// ---------------------------------------------------------------------------------------------

TFicheAssistantImportCertificat::TFicheAssistantImportCertificat(TComponent* AOwner, const std::string& ATitre,
                                                                 const IPtr<IMagasinCertificats>& ADestination,
                                                                 const std::string& ANomMagasin, bool AOrdinateur)
    : TVnSkinForm(AOwner, 1), FTitre(ATitre), FDestination(ADestination), FNomMagasin(ANomMagasin), FOrdinateur(AOrdinateur)
{}

// Builds the whole form in code. The button panel comes first, then the labels and edits from top
// to bottom; BtnImporter has to exist by the last line, which sets its initial state.
void TFicheAssistantImportCertificat::ConstruireFiche()
{
  TEmpileur E(this);
  SetName("FicheAssistantImportCertificat");
  SetCaption(FTitre);
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  SetClientSize(E.D(LargeurImport), E.D(HauteurImport));

  TVnSkinPanel* LPanel = PanelBoutons(this);
  // mrNone keeps the form open on a click: BtnImporterClick closes it after a successful import,
  // and a failed one leaves the user in place to try again.
  FBtnImporter = BoutonADroite(this, LPanel, "BtnImporter", mrNone, DialoguesCertificats_RS_Importer.Texte(), LargeurBouton);
  FBtnImporter->SetDefault(true);
  FBtnImporter->OnClick = TNotifyEvent(this, &TFicheAssistantImportCertificat::BtnImporterClick);
  FBtnAnnuler = BoutonADroite(this, LPanel, "BtnAnnuler", mrCancel, VnBoiteDeDialogue_RS_Annuler.Texte(), LargeurBouton);
  FBtnAnnuler->SetCancel(true);

  FLabelIntroduction = E.Libelle("LabelIntroduction", DialoguesCertificats_RS_Introduction.Texte(), E.D(Marge));
  FLabelIntroduction->SetWordWrap(true);
  (void)E.Libelle("LabelFichier", DialoguesCertificats_RS_Fichier.Texte(), E.D(8));
  // The path is typed or chosen: the edit and its button share one line.
  auto* LLigneFichier = Creer<TVnSkinPanel>(this);
  LLigneFichier->SetName("PanelFichier");
  LLigneFichier->SetCaption("");
  LLigneFichier->SetBevelOuter(bvNone);
  LLigneFichier->SetHeight(E.D(HauteurEdit));
  E.Empiler(LLigneFichier);
  FBtnParcourir = Creer<TVnButton>(this);
  FBtnParcourir->SetName("BtnParcourir");
  FBtnParcourir->SetCaption(DialoguesCertificats_RS_Parcourir.Texte());
  FBtnParcourir->SetWidth(E.D(LargeurBouton));
  FBtnParcourir->SetAlignWithMargins(true);
  FBtnParcourir->Margins().Definir(E.D(3), 0, 0, 0);
  FBtnParcourir->SetAlign(alRight);
  FBtnParcourir->SetParent(LLigneFichier);
  FBtnParcourir->OnClick = TNotifyEvent(this, &TFicheAssistantImportCertificat::BtnParcourirClick);
  // The button is docked on the right of the line, and the edit takes all the width that remains.
  FEditFichier = Creer<TVnEdit>(this);
  FEditFichier->SetName("EditFichier");
  FEditFichier->SetAlign(alClient);
  FEditFichier->SetParent(LLigneFichier);
  FEditFichier->OnChange = TNotifyEvent(this, &TFicheAssistantImportCertificat::EditFichierChange);
  (void)E.Libelle("LabelMotDePasse", DialoguesCertificats_RS_MotDePasse.Texte(), E.D(8));
  FEditMotDePasse = Creer<TVnEdit>(this);
  FEditMotDePasse->SetName("EditMotDePasse");
  FEditMotDePasse->SetHeight(E.D(HauteurEdit));
  FEditMotDePasse->SetPasswordChar(u'•');
  E.Empiler(FEditMotDePasse);
  // A label and not a field: the destination was fixed by the caller and is shown for information.
  FLabelDestination = E.Libelle(
    "LabelDestination",
    Format(FOrdinateur ? DialoguesCertificats_RS_DestinationOrdinateur_S : DialoguesCertificats_RS_DestinationUtilisateur_S, {FNomMagasin}),
    E.D(8));
  // Empty until an attempt fails; Importer writes its message here.
  FLabelErreur = E.Libelle("LabelErreur", "", E.D(8));
  FLabelErreur->SetWordWrap(true);
  TFont LFont = FLabelErreur->GetFont();
  // The low byte is the red one: B0 for red, 1C for green and for blue.
  LFont.SetColor(0x1C1CB0);  // dark red
  FLabelErreur->SetFont(LFont);
  SetActiveControl(FEditFichier);
  // Called by hand because nothing has been typed yet: the path is empty, so the import button
  // starts disabled.
  EditFichierChange(nullptr);
}

void TFicheAssistantImportCertificat::BtnParcourirClick(TObject*)
{
  // Goes in as the path typed and comes out as the file chosen. On cancel the edit keeps its text.
  std::string LFichier = FEditFichier->GetText();
  if (!TVnDialogueFichiers::ChoisirFichier(LFichier, DialoguesCertificats_RS_FiltreFichiers.Texte(), "", "",
                                           DialoguesCertificats_RS_ChoixFichier.Texte(), DialoguesCertificats_RS_Ouvrir.Texte(),
                                           TOpenOptions{ofFileMustExist}, this))
    return;
  FEditFichier->SetText(LFichier);
  // With the file known, the password is the next thing to type.
  FocusControl(FEditMotDePasse);
}

void TFicheAssistantImportCertificat::EditFichierChange(TObject*)
{
  // Tolerates a call made before the button exists. The test is on the text alone; whether the
  // file can be read is found out by the import.
  if (FBtnImporter)
    FBtnImporter->SetEnabled(!FEditFichier->GetText().empty());
}

bool TFicheAssistantImportCertificat::Importer()
{
  // Stays unassigned when nothing was typed; TryImporterFichierCertificatsEntier turns that into
  // the empty password. The inner block ends the clear copy's life, wiped, before the file is even
  // opened.
  TypeMotDePasseOffusque LMotDePasse;
  {
    std::string LClair = FEditMotDePasse->GetText();
    TEffaceur LEffaceur{LClair};
    if (!LClair.empty())
      LMotDePasse.AffecterValeur(LClair);
  }
  // Emptied before the attempt, so that no outcome, an exception included, leaves the password in
  // the edit. Clearing the text alone would let an undo bring it back.
  FEditMotDePasse->Clear();
  FEditMotDePasse->ClearUndo();
  std::string LMessage;
  bool LOk = TryImporterFichierCertificatsEntier(FEditFichier->GetText(), LMotDePasse, FDestination, FImportes, LMessage);
  // On success the message is empty, which also wipes the error of an earlier attempt.
  FLabelErreur->SetCaption(LMessage);
  return LOk;
}

void TFicheAssistantImportCertificat::BtnImporterClick(TObject*)
{
  // Enter reaches the default button even when it is disabled.
  if (FEditFichier->GetText().empty())
    return;
  // After a failure the focus goes to the password, which Importer has emptied and which must be
  // typed again for a protected file.
  if (Importer())
    SetModalResult(mrOk);
  else
    FocusControl(FEditMotDePasse);
}

// ---------------------------------------------------------------------------------------------

TFicheVueCertificat::TFicheVueCertificat(TComponent* AOwner, const IPtr<ICertificat>& ACertificat)
    : TVnSkinForm(AOwner, 1), FCertificat(ACertificat)
{}

// Places two columns of labels by absolute position, one row for each line of the certificate.
// With a null certificate there are no rows, just the close button.
void TFicheVueCertificat::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheVueCertificat");
  SetCaption(DialoguesCertificats_RS_TitreVue.Texte());
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);

  std::vector<std::pair<std::string, std::string>> LLignes;
  if (FCertificat)
    LLignes = LignesVueCertificat(*FCertificat);
  TVnSkinPanel* LPanel = PanelBoutons(this);
  FBtnFermer = BoutonADroite(this, LPanel, "BtnFermer", mrCancel, VnBoiteDeDialogue_RS_Fermer.Texte(), LargeurBouton);
  // Both cancel and default, so Escape and Enter close the view alike.
  FBtnFermer->SetCancel(true);
  FBtnFermer->SetDefault(true);
  // The row height is scaled first and multiplied after, exactly as the loop adds it up; scaling
  // the total could round differently and misplace the bottom. At 96 DPI, 12 rows take 240, and
  // the client height comes to 10 + 240 + 10 + 26 + 10 = 296.
  const int LHauteurLignes = static_cast<int>(LLignes.size()) * D(HauteurLigneVue);
  SetClientSize(D(LargeurVue), D(Marge) + LHauteurLignes + D(Marge) + D(HauteurPanelBoutons) + D(Marge));
  int LHaut = D(Marge);
  for (size_t i = 0; i < LLignes.size(); ++i) {
    auto* LLibelle = Creer<TVnLabel>(this);
    // The row number makes each name distinct among the components of the form.
    LLibelle->SetName("LabelLibelle" + std::to_string(i));
    LLibelle->SetAutoSize(false);
    LLibelle->SetBounds(D(Marge), LHaut, D(LargeurLibelleVue), D(HauteurLigneVue));
    LLibelle->SetCaption(LLignes[i].first + " :");
    LLibelle->SetParent(this);
    auto* LValeur = Creer<TVnLabel>(this);
    LValeur->SetName("LabelValeur" + std::to_string(i));
    LValeur->SetAutoSize(false);
    // At 96 DPI the value starts at 150 and is 640 - 140 - 20 = 480 wide, ending at 630: the same
    // margin of 10 as on the left.
    LValeur->SetBounds(D(Marge + LargeurLibelleVue), LHaut, D(LargeurVue - LargeurLibelleVue - 2 * Marge), D(HauteurLigneVue));
    LValeur->SetCaption(LLignes[i].second);
    LValeur->SetParent(this);
    FLignes.emplace_back(LLibelle, LValeur);
    LHaut += D(HauteurLigneVue);
  }
}

// ---------------------------------------------------------------------------------------------

TFicheSelectionCertificat::TFicheSelectionCertificat(TComponent* AOwner, const IPtr<IMagasinCertificats>& AMagasin)
    : TVnSkinForm(AOwner, 1), FCertificats(AMagasin ? AMagasin->Certificats() : std::vector<IPtr<ICertificat>>{})
{}

// Works on the list of certificates taken when the form was created; later changes to the store do
// not show. An empty list still opens the form, with another introduction and nothing but
// cancelling left to do.
void TFicheSelectionCertificat::ConstruireFiche()
{
  TEmpileur E(this);
  SetName("FicheSelectionCertificat");
  SetCaption(DialoguesCertificats_RS_TitreSelection.Texte());
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  SetClientSize(E.D(LargeurSelection), E.D(HauteurSelection));

  TVnSkinPanel* LPanel = PanelBoutons(this);
  FBtnValider = BoutonADroite(this, LPanel, "BtnValider", mrOk, VnBoiteDeDialogue_RS_Valider.Texte(), LargeurBouton);
  FBtnValider->SetDefault(true);
  FBtnAnnuler = BoutonADroite(this, LPanel, "BtnAnnuler", mrCancel, VnBoiteDeDialogue_RS_Annuler.Texte(), LargeurBouton);
  FBtnAnnuler->SetCancel(true);
  FBtnAfficher = Creer<TVnButton>(this);
  FBtnAfficher->SetName("BtnAfficher");
  FBtnAfficher->SetCaption(DialoguesCertificats_RS_AfficherCertificat.Texte());
  FBtnAfficher->SetWidth(E.D(150));
  FBtnAfficher->SetAlign(alLeft);
  FBtnAfficher->SetParent(LPanel);
  FBtnAfficher->OnClick = TNotifyEvent(this, &TFicheSelectionCertificat::BtnAfficherClick);

  FLabelIntroduction = E.Libelle(
    "LabelIntroduction",
    FCertificats.empty() ? DialoguesCertificats_RS_MagasinVide.Texte() : DialoguesCertificats_RS_IntroductionSelection.Texte(), E.D(Marge));
  FListe = Creer<TVnListBox>(this);
  FListe->SetName("ListeCertificats");
  FListe->SetAlignWithMargins(true);
  FListe->Margins().Definir(E.D(Marge), E.D(3), E.D(Marge), E.D(Marge));
  FListe->SetAlign(alClient);
  FListe->SetParent(this);
  // Item i of the list is FCertificats[i], and Selection relies on it: sorting or filtering one
  // without the other would return the wrong certificate.
  for (const IPtr<ICertificat>& C : FCertificats)
    FListe->AddItem(ElementSelectionCertificat(*C));
  FListe->OnDblClick = TNotifyEvent(this, &TFicheSelectionCertificat::ListeDblClick);
  // The keyboard and the mouse only move the selection: once on the first item it stays on one.
  FListe->SetItemIndex(FCertificats.empty() ? -1 : 0);
  // With no certificate, validating and viewing make no sense. The focus then goes to the cancel
  // button, as the list has nothing to select.
  FBtnValider->SetEnabled(!FCertificats.empty());
  FBtnAfficher->SetEnabled(!FCertificats.empty());
  SetActiveControl(FCertificats.empty() ? static_cast<TWinControl*>(FBtnAnnuler) : FListe);
}

// The index is -1 when nothing is selected; that or any index outside the list gives null. Valid
// once ConstruireFiche has created the list.
IPtr<ICertificat> TFicheSelectionCertificat::Selection() const
{
  int i = FListe->GetItemIndex();
  return i >= 0 && i < static_cast<int>(FCertificats.size()) ? FCertificats[static_cast<size_t>(i)] : nullptr;
}

void TFicheSelectionCertificat::ListeDblClick(TObject*)
{
  // Same result as the validate button, but a double click with nothing selected leaves the form
  // open.
  if (Selection())
    SetModalResult(mrOk);
}

void TFicheSelectionCertificat::BtnAfficherClick(TObject*)
{
  // The view opens modally over the selection, which keeps its state and is still there when the
  // view closes.
  if (IPtr<ICertificat> C = Selection()) {
    TObjetPossede<TFicheVueCertificat> LVue = CreerPossede<TFicheVueCertificat>(nullptr, C);
    LVue->ShowModal();
  }
}

// ---------------------------------------------------------------------------------------------

void TDialoguesCertificats::AssistantImportCertificat(void*, std::string_view ATitre, const IPtr<IMagasinCertificats>& ADestination,
                                                      bool AOrdinateur)
{
  // Without a destination there is nowhere to import to, so no form is shown at all.
  if (!ADestination)
    return;
  // Created without an owner component: LFiche frees the form on leaving, whether ShowModal
  // returns or throws. The title is copied because a string_view does not own its text.
  TObjetPossede<TFicheAssistantImportCertificat> LFiche =
    CreerPossede<TFicheAssistantImportCertificat>(nullptr, std::string(ATitre), ADestination, NomMagasinDe(ADestination), AOrdinateur);
  LFiche->ShowModal();
}

// A null certificate opens nothing, although the form itself would accept one.
void TDialoguesCertificats::AfficherCertificat(const IPtr<ICertificat>& ACertificat, void*)
{
  if (!ACertificat)
    return;
  TObjetPossede<TFicheVueCertificat> LFiche = CreerPossede<TFicheVueCertificat>(nullptr, ACertificat);
  LFiche->ShowModal();
}

// A null store is not refused: the form opens with its empty-store text. The result is null on
// cancel.
IPtr<ICertificat> TDialoguesCertificats::SelectionnerCertificatDansMagasin(const IPtr<IMagasinCertificats>& AMagasin, void*)
{
  TObjetPossede<TFicheSelectionCertificat> LFiche = CreerPossede<TFicheSelectionCertificat>(nullptr, AMagasin);
  if (LFiche->ShowModal() != mrOk)
    return nullptr;
  // Read while the form still exists: the returned pointer holds its own reference, so the
  // certificate outlives the form freed on return.
  return LFiche->Selection();
}

// Has to run before any code asks for the dialogs by their interface. The cast picks the
// IDialoguesCertificats side of the object, the one its IID promises, before it is stored as a
// plain IInterface.
void InscrireDialoguesCertificats()
{
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IDialoguesCertificats::IID}, IPtr<IInterface>(static_cast<IDialoguesCertificats*>(Creer<TDialoguesCertificats>())));
}

// Uses the same IID as the registration, which is what ties the two calls together.
void RetirerDialoguesCertificats() { TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesCertificats::IID); }
