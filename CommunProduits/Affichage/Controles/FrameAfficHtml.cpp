/*
 * Builds a frame with two labels above an HTML viewer, fills it and runs it in a sizeable dialog.
 * The labels and viewer exist only once ConstruireFrame has run, and the text setters dereference
 * them directly. The frame has no owner, so whichever function holds it must free it: the builder
 * when filling fails, the modal call once the dialog is done.
 */
#include "CommunProduits/Affichage/Controles/FrameAfficHtml.h"

#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"

namespace
{
// Size of the frame at 96 DPI: room for a short page before the user enlarges the dialog.
constexpr int LargeurFrameErreur = 520;
constexpr int HauteurFrameErreur = 320;
constexpr int MargeFrameErreur = 6;

TVnLabel* Libelle(TFrameAfficHtml* AFrame, const char* ANom)
{
  auto* LLibelle = Creer<TVnLabel>(AFrame);
  LLibelle->SetName(ANom);
  LLibelle->SetCaption("");
  LLibelle->SetWordWrap(true);
  LLibelle->SetAutoSize(true);
  LLibelle->SetAlignWithMargins(true);
  LLibelle->Margins().Definir(MargeFrameErreur, MargeFrameErreur, MargeFrameErreur, 0);
  LLibelle->SetAlign(alTop);
  LLibelle->SetParent(AFrame);
  return LLibelle;
}
}  // namespace

TFrameAfficHtml::TFrameAfficHtml(TComponent* AOwner) : TVnSkinFrame(AOwner) {}

void TFrameAfficHtml::ConstruireFrame()
{
  SetBounds(0, 0, AdapterAuDPI(LargeurFrameErreur), AdapterAuDPI(HauteurFrameErreur));
  ExplicationErreurComp = Libelle(this, "ExplicationErreurComp");
  MessageErreurComp = Libelle(this, "MessageErreurComp");
  // Starts the message label at the explanation's bottom edge, so that it comes second among the
  // top-aligned controls.
  MessageErreurComp->SetTop(ExplicationErreurComp->GetTop() + ExplicationErreurComp->GetHeight());
  HTMLViewer = Creer<TVnHTMLViewer>(this);
  HTMLViewer->SetName("HTMLViewer");
  HTMLViewer->SetAlignWithMargins(true);
  HTMLViewer->Margins().Definir(MargeFrameErreur, MargeFrameErreur, MargeFrameErreur, MargeFrameErreur);
  HTMLViewer->SetAlign(FAlignementHtml);
  HTMLViewer->SetParent(this);
}

void TFrameAfficHtml::AfficherHtml(const std::string& AHtml)
{
  // SetAlignementHtml only stores its value; a change made after construction reaches the viewer
  // here, with the next page.
  HTMLViewer->SetAlign(FAlignementHtml);
  (void)HTMLViewer->ChargerHTML(AHtml);
}

void TFrameAfficHtml::SetExplication(const std::string& ATexte) { ExplicationErreurComp->SetCaption(ATexte); }

void TFrameAfficHtml::SetMessageErreur(const std::string& ATexte)
{
  // The prefix is added whatever the text: "Accès refusé" gives "Erreur : Accès refusé" with the
  // default resource string, and an empty text still shows the prefix.
  MessageErreurComp->SetCaption(std::string(FrameAfficHtml_RS_Erreur.Texte()) + " " + ATexte);
}

TVnBoiteDeDialogueGenerale* CreerBoiteErreurHtml(const std::string& ACaption, const std::string& AExplication, const std::string& AMessage,
                                                 const std::string& AHtml, TFrameAfficHtml*& AFrame)
{
  AFrame = Creer<TFrameAfficHtml>(nullptr);
  TVnBoiteDeDialogueGenerale* LBoite = nullptr;
  try {
    LBoite = TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(FichePremierPlan(nullptr), TVnBDBoutons{VnBFermer},
                                                                                  ACaption, AFrame);
    AFrame->SetExplication(AExplication);
    AFrame->SetMessageErreur(AMessage);
    AFrame->AfficherHtml(AHtml);
    LBoite->SetBorderStyle(bsSizeable);
  } catch (...) {
    // LBoite is still null when CreateDialogue itself threw. AFrame is cleared so that the
    // caller's reference does not keep a freed pointer.
    if (LBoite)
      LBoite->Free();
    AFrame->Free();
    AFrame = nullptr;
    throw;
  }
  return LBoite;
}

void AfficherErreurHtml(const std::string& ACaption, const std::string& AExplication, const std::string& AMessage, const std::string& AHtml)
{
  TFrameAfficHtml* LFrame = nullptr;
  TVnBoiteDeDialogueGenerale* LBoite = CreerBoiteErreurHtml(ACaption, AExplication, AMessage, AHtml, LFrame);
  // A local guard: its destructor runs on normal return and also when ShowModal throws, so both
  // objects are released either way.
  struct TLiberation
  {
    TVnBoiteDeDialogueGenerale* Boite;
    TFrameAfficHtml* Frame;
    ~TLiberation()
    {
      // The frame leaves the dialog before it goes: the dialog only parented it.
      Frame->SetParent(nullptr);
      Boite->Free();
      Frame->Free();
    }
  } LLiberation{LBoite, LFrame};
  (void)LBoite->ShowModal();
}
