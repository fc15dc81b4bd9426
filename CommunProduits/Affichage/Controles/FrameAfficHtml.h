#pragma once
// An error shown as an explanation, the error's own message and an HTML page (the server's
// report, a log), in a frame that a resizable dialog with a close button holds.
//
//   AfficherErreurHtml("Connexion impossible", "Le serveur a refusé la connexion.",
//                      LExcept.Message(), LPageRapport);
//
// Main thread only.

#include <string>

#include "CommunProduits/Affichage/Fiches/VnFrame.h"

class TVnLabel;
class TVnHTMLViewer;
class TVnBoiteDeDialogueGenerale;

VN_RESOURCESTRING(FrameAfficHtml_RS_Erreur, "Erreur :");

class TFrameAfficHtml : public TVnSkinFrame
{
  VN_CLASSE(TFrameAfficHtml, TVnSkinFrame)
public:
  explicit TFrameAfficHtml(TComponent* AOwner = nullptr);

  // The viewer takes the stored alignment, then the page.
  void AfficherHtml(const std::string& AHtml);
  void SetExplication(const std::string& ATexte);
  // Shown after "Erreur :".
  void SetMessageErreur(const std::string& ATexte);
  TAlign GetAlignementHtml() const { return FAlignementHtml; }
  void SetAlignementHtml(TAlign A) { FAlignementHtml = A; }

  TVnLabel* ExplicationErreurComp = nullptr;  // owned by the frame
  TVnLabel* MessageErreurComp = nullptr;
  TVnHTMLViewer* HTMLViewer = nullptr;

protected:
  void ConstruireFrame() override;

private:
  TAlign FAlignementHtml = alClient;
};

// The dialog of AfficherErreurHtml, built and filled but not shown; the caller frees the dialog
// and then AFrame, which it does not own.
TVnBoiteDeDialogueGenerale* CreerBoiteErreurHtml(const std::string& ACaption, const std::string& AExplication, const std::string& AMessage,
                                                 const std::string& AHtml, TFrameAfficHtml*& AFrame);
// Shows it modally, owned by the foreground form, and frees it.
void AfficherErreurHtml(const std::string& ACaption, const std::string& AExplication, const std::string& AMessage,
                        const std::string& AHtml);
