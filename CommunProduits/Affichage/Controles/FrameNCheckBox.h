#pragma once
// The message boxes that the simple-message service shows when no control is embedded: a frame
// (TFrameNCheckBox) holding an HTML view of the message (a bold title, the text, a bold question
// title, the question text), the check boxes, radio buttons and choice buttons added by name, and
// one check box at the bottom; carried by a general box, a confirmation and an information box,
// each with a variant that closes itself after a delay.
//
//   auto* LBoite = Creer<TVnConfirmationNCheckBox>(LProprietaire, TVnBDBoutons{VnBYes, VnBNo});
//   LBoite->SetTexteMessage("Supprimer les 3 comptes ?");
//   LBoite->AjouterUneCheckBox("Prévenir les utilisateurs", 1, "Prevenir", -1, true, nullptr);
//   LBoite->Afficher(true);
//   if (LBoite->BoutonEnfonce() == VnBYes && LBoite->GetCheckBoxChecked("Prevenir")) ...
//
// A name absent from the list, or a check-box operation on a choice button, raises
// EArgumentException. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Controles/VnMessage.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"

class TVnHTMLViewer;
class TVnSkinPanel;
class TVnCheckBox;
class TTimer;

VN_RESOURCESTRING(FrameNCheckBox_RS_NomInconnu_S, "Aucun contrôle nommé \"%s\" dans le message");
VN_RESOURCESTRING(FrameNCheckBox_RS_PasUneCase_S, "Le contrôle \"%s\" du message n'est pas une case à cocher");

// Lengths of the frame at 96 DPI.
inline constexpr int HauteurMaxFrameNCheckBox = 450;
inline constexpr int RetraitFrameNCheckBox = 15;

// The extra choice buttons of a message.
class TButtonChoix : public TVnButton
{
  VN_CLASSE(TButtonChoix, TVnButton)
public:
  using TVnButton::TVnButton;
  // The width the caption asked for, before the panel's alignment stretched the button.
  int LargeurPropre() const { return FLargeurPropre; }
  void NoterLargeurPropre() { FLargeurPropre = GetWidth(); }

private:
  int FLargeurPropre = 0;
};

class TFrameNCheckBox : public TVnFrame
{
  VN_CLASSE(TFrameNCheckBox, TVnFrame)
public:
  explicit TFrameNCheckBox(TComponent* AOwner = nullptr);

  TVnHTMLViewer* HTMLViewer() const { return FHTMLViewer; }
  TVnSkinPanel* PanelCheckBox() const { return FPanelCheckBox; }
  TVnCheckBox* CheckBoxBas() const { return FCheckBoxBas; }

  // The five texts as stored; setting one rebuilds when it changed. The frame's own setters do
  // not trim: the box's do.
  enum TypeTexte : uint8_t { ttTitreMessage, ttTexteMessage, ttTitreQuestion, ttTexteQuestion, ttCheckBoxBas };
  const std::string& Texte(TypeTexte AGenre) const { return FTextes[AGenre]; }
  // Whether the stored text changed.
  bool DefinirTexte(TypeTexte AGenre, const std::string& ATexte);
  bool GetDisplayHTML() const { return FDisplayHTML; }
  void SetDisplayHTML(bool A) { FDisplayHTML = A; }

  // The HTML of the message parts, as the viewer received it at the last rebuild.
  std::string ConstruireHTML() const;
  const std::string& HTMLCourant() const { return FHTML; }
  void Reconstruire();

  // A control made by the frame (owned by it) added under the key (ANom, or its caption).
  void AjouterControle(TControl* AControle, const std::string& ANom, int APosition, int ANiveau);
  // The control of a name; raises when none.
  TControl* ControleNomme(const std::string& ANom) const;
  const std::vector<std::pair<std::string, TControl*>>& Liste() const { return FListe; }
  void DisposerPanel();

private:
  TVnHTMLViewer* FHTMLViewer = nullptr;
  TVnSkinPanel* FPanelCheckBox = nullptr;
  TVnCheckBox* FCheckBoxBas = nullptr;
  std::vector<std::pair<std::string, TControl*>> FListe;
  std::string FTextes[5];
  bool FDisplayHTML = false;
  std::string FHTML;
};

struct INCheckBoxable : IInterface
{
  VN_IID(INCheckBoxable, "{AD9A1CDA-A97F-4F4F-8E42-B47B917A2C1F}");
  virtual std::string GetTexteMessage() = 0;
  virtual std::string GetTexteQuestion() = 0;
  virtual std::string GetTexteCheckBoxBas() = 0;
  virtual std::string GetTitreMessage() = 0;
  virtual std::string GetTitreQuestion() = 0;
  virtual void SetTexteMessage(const std::string& AValeur) = 0;
  virtual void SetTexteQuestion(const std::string& AValeur) = 0;
  virtual void SetTexteCheckBoxBas(const std::string& AValeur) = 0;
  virtual void SetTitreMessage(const std::string& AValeur) = 0;
  virtual void SetTitreQuestion(const std::string& AValeur) = 0;
  virtual bool GetDisplayHTML() = 0;
  virtual void SetDisplayHTML(bool AValeur) = 0;
  virtual bool GetCheckBoxBasChecked() = 0;
  virtual void SetCheckBoxBasChecked(bool AValeur) = 0;
  virtual bool GetCheckBoxBasEnabled() = 0;
  virtual void SetCheckBoxBasEnabled(bool AValeur) = 0;
  virtual bool GetCheckBoxChecked(const std::string& ANom) = 0;
  virtual bool GetCheckBoxEnabled(const std::string& ANom) = 0;
  virtual TNotifyEvent GetCheckBoxOnClick(const std::string& ANom) = 0;
  virtual void SetCheckBoxChecked(const std::string& ANom, bool AValeur) = 0;
  virtual void SetCheckBoxEnabled(const std::string& ANom, bool AValeur) = 0;
  virtual void SetCheckBoxOnClick(const std::string& ANom, TNotifyEvent AValeur) = 0;
  virtual int GetNbCheckBox() = 0;
  virtual std::string GetNomIemeCheckBoxVisible(uint32_t AIeme) = 0;
  virtual void AjouterUneCheckBox(const std::string& ATexte, int ANiveau, const std::string& ANom, int APosition, bool AChecked,
                                  TNotifyEvent AOnClick) = 0;
  virtual void AjouterUnRadioButton(const std::string& ATexte, int ANiveau, const std::string& ANom, int APosition, bool AChecked,
                                    TNotifyEvent AOnClick) = 0;
  virtual void AjouterUnBouton(const std::string& ATitre, const std::string& ANom, int APosition, TNotifyEvent AOnClick) = 0;
};

// Ties a dialog to its frame: every operation of INCheckBoxable, the dialog's size recomputed
// after each change.
class TVnCustomNCheckBox
{
public:
  // CreateNCheck.
  TVnCustomNCheckBox(TVnCustomBoiteDeDialogue* AParent, TFrameNCheckBox* AFrame) : FParent(AParent), FFrameNCheck(AFrame) {}

  TFrameNCheckBox* Frame() const { return FFrameNCheck; }
  TVnHTMLViewer* HtmlViewer() const { return FFrameNCheck->HTMLViewer(); }
  const std::string& Texte(TFrameNCheckBox::TypeTexte AGenre) const { return FFrameNCheck->Texte(AGenre); }
  // Trimmed; the frame rebuilt when the text changed; the size recomputed with the minimum.
  void SetTexte(TFrameNCheckBox::TypeTexte AGenre, const std::string& ATexte);
  bool GetDisplayHTML() const { return FFrameNCheck->GetDisplayHTML(); }
  void SetDisplayHTML(bool A);
  bool GetCheckBoxBasChecked() const;
  void SetCheckBoxBasChecked(bool A);
  bool GetCheckBoxBasEnabled() const;
  void SetCheckBoxBasEnabled(bool A);
  bool GetCheckBoxChecked(const std::string& ANom) const;
  bool GetCheckBoxEnabled(const std::string& ANom) const;
  TNotifyEvent GetCheckBoxOnClick(const std::string& ANom) const;
  void SetCheckBoxChecked(const std::string& ANom, bool A);
  void SetCheckBoxEnabled(const std::string& ANom, bool A);
  void SetCheckBoxOnClick(const std::string& ANom, TNotifyEvent A);
  int GetNbCheckBox() const;
  std::string GetNomIemeCheckBoxVisible(uint32_t AIeme) const;
  void AjouterUneCheckBox(const std::string& ATexte, int ANiveau, const std::string& ANom, int APosition, bool AChecked,
                          TNotifyEvent AOnClick);
  void AjouterUnRadioButton(const std::string& ATexte, int ANiveau, const std::string& ANom, int APosition, bool AChecked,
                            TNotifyEvent AOnClick);
  void AjouterUnBouton(const std::string& ATitre, const std::string& ANom, int APosition, TNotifyEvent AOnClick);

private:
  void Recalculer();
  TVnCustomBoiteDeDialogue* FParent;  // weak: the dialog owns this object
  TFrameNCheckBox* FFrameNCheck;  // owned by the dialog
};

// INCheckBoxable handed to the box's TVnCustomNCheckBox; the box lists INCheckBoxable in its
// class descriptor, which counts it.
class TNCheckBoxableDelegue : public INCheckBoxable
{
public:
  TVnCustomNCheckBox& NCheck() { return *FNCheck; }
  TFrameNCheckBox* FrameNCheck() const { return FNCheck->Frame(); }

  std::string GetTexteMessage() override { return FNCheck->Texte(TFrameNCheckBox::ttTexteMessage); }
  std::string GetTexteQuestion() override { return FNCheck->Texte(TFrameNCheckBox::ttTexteQuestion); }
  std::string GetTexteCheckBoxBas() override { return FNCheck->Texte(TFrameNCheckBox::ttCheckBoxBas); }
  std::string GetTitreMessage() override { return FNCheck->Texte(TFrameNCheckBox::ttTitreMessage); }
  std::string GetTitreQuestion() override { return FNCheck->Texte(TFrameNCheckBox::ttTitreQuestion); }
  void SetTexteMessage(const std::string& A) override { FNCheck->SetTexte(TFrameNCheckBox::ttTexteMessage, A); }
  void SetTexteQuestion(const std::string& A) override { FNCheck->SetTexte(TFrameNCheckBox::ttTexteQuestion, A); }
  void SetTexteCheckBoxBas(const std::string& A) override { FNCheck->SetTexte(TFrameNCheckBox::ttCheckBoxBas, A); }
  void SetTitreMessage(const std::string& A) override { FNCheck->SetTexte(TFrameNCheckBox::ttTitreMessage, A); }
  void SetTitreQuestion(const std::string& A) override { FNCheck->SetTexte(TFrameNCheckBox::ttTitreQuestion, A); }
  bool GetDisplayHTML() override { return FNCheck->GetDisplayHTML(); }
  void SetDisplayHTML(bool A) override { FNCheck->SetDisplayHTML(A); }
  bool GetCheckBoxBasChecked() override { return FNCheck->GetCheckBoxBasChecked(); }
  void SetCheckBoxBasChecked(bool A) override { FNCheck->SetCheckBoxBasChecked(A); }
  bool GetCheckBoxBasEnabled() override { return FNCheck->GetCheckBoxBasEnabled(); }
  void SetCheckBoxBasEnabled(bool A) override { FNCheck->SetCheckBoxBasEnabled(A); }
  bool GetCheckBoxChecked(const std::string& ANom) override { return FNCheck->GetCheckBoxChecked(ANom); }
  bool GetCheckBoxEnabled(const std::string& ANom) override { return FNCheck->GetCheckBoxEnabled(ANom); }
  TNotifyEvent GetCheckBoxOnClick(const std::string& ANom) override { return FNCheck->GetCheckBoxOnClick(ANom); }
  void SetCheckBoxChecked(const std::string& ANom, bool A) override { FNCheck->SetCheckBoxChecked(ANom, A); }
  void SetCheckBoxEnabled(const std::string& ANom, bool A) override { FNCheck->SetCheckBoxEnabled(ANom, A); }
  void SetCheckBoxOnClick(const std::string& ANom, TNotifyEvent A) override { FNCheck->SetCheckBoxOnClick(ANom, A); }
  int GetNbCheckBox() override { return FNCheck->GetNbCheckBox(); }
  std::string GetNomIemeCheckBoxVisible(uint32_t AIeme) override { return FNCheck->GetNomIemeCheckBoxVisible(AIeme); }
  void AjouterUneCheckBox(const std::string& ATexte, int ANiveau, const std::string& ANom, int APosition, bool AChecked,
                          TNotifyEvent AOnClick) override
  {
    FNCheck->AjouterUneCheckBox(ATexte, ANiveau, ANom, APosition, AChecked, AOnClick);
  }
  void AjouterUnRadioButton(const std::string& ATexte, int ANiveau, const std::string& ANom, int APosition, bool AChecked,
                            TNotifyEvent AOnClick) override
  {
    FNCheck->AjouterUnRadioButton(ATexte, ANiveau, ANom, APosition, AChecked, AOnClick);
  }
  void AjouterUnBouton(const std::string& ATitre, const std::string& ANom, int APosition, TNotifyEvent AOnClick) override
  {
    FNCheck->AjouterUnBouton(ATitre, ANom, APosition, AOnClick);
  }

protected:
  // The frame of a box, made before the box's dialog is built (owned by the box).
  static TFrameNCheckBox* NouvelleFrame(TComponent* ABoite) { return Creer<TFrameNCheckBox>(ABoite); }
  void Lier(TVnCustomBoiteDeDialogue* ABoite, TFrameNCheckBox* AFrame) { FNCheck = std::make_unique<TVnCustomNCheckBox>(ABoite, AFrame); }

private:
  std::unique_ptr<TVnCustomNCheckBox> FNCheck;
};

class TVnSkinBoiteDeDialogueNCheckBox : public TVnBoiteDeDialogueGenerale, public TNCheckBoxableDelegue
{
  VN_CLASSE(TVnSkinBoiteDeDialogueNCheckBox, TVnBoiteDeDialogueGenerale, INCheckBoxable)
public:
  TVnSkinBoiteDeDialogueNCheckBox(TComponent* AOwner, TVnBDBoutons ABoutons, const std::string& ATitre);
  void AfterConstruction() override;

protected:
  // The per-class set-up, after the dialog is built; empty here.
  virtual void Initialiser() {}
};

class TVnConfirmationNCheckBox : public TVnConfirmation, public TNCheckBoxableDelegue
{
  VN_CLASSE(TVnConfirmationNCheckBox, TVnConfirmation, INCheckBoxable)
public:
  TVnConfirmationNCheckBox(TComponent* AOwner, TVnBDBoutons ABoutons);
  void AfterConstruction() override;

protected:
  virtual void Initialiser() {}
};

class TVnInformationNCheckBox : public TVnInformation, public TNCheckBoxableDelegue
{
  VN_CLASSE(TVnInformationNCheckBox, TVnInformation, INCheckBoxable)
public:
  // The set given plus Fermer.
  TVnInformationNCheckBox(TComponent* AOwner, TVnBDBoutons ABoutons);
  void AfterConstruction() override;

protected:
  virtual void Initialiser() {}
};

struct IDelai : IInterface
{
  VN_IID(IDelai, "{DB79A92D-6C78-4E8C-AA51-07D518D650BC}");
  // Milliseconds; 0 without timer.
  virtual uint32_t GetDelai() = 0;
  virtual void SetDelai(uint32_t AMillisecondes) = 0;
  virtual void SurDelaiEcoule() = 0;
};

// The delay of a box: its timer runs from the moment the delay is set; when it falls due the
// box closes with no pressed button (it answers 0).
class TVnCustomDelai : public TComponent
{
  VN_CLASSE(TVnCustomDelai, TComponent)
public:
  TVnCustomDelai(TComponent* AOwner, TVnCustomBoiteDeDialogue* ABoite);
  uint32_t GetDelai() const;
  void SetDelai(uint32_t AMillisecondes);
  void SurDelaiEcoule();

private:
  void SurTimer(TObject*) { SurDelaiEcoule(); }
  TVnCustomBoiteDeDialogue* FBoite;  // weak: the box owns the delay
  TTimer* FTimer = nullptr;  // owned
};

// IDelai handed to the box's TVnCustomDelai.
class TDelaiDelegue : public IDelai
{
public:
  uint32_t GetDelai() override { return FDelai ? FDelai->GetDelai() : 0; }
  void SetDelai(uint32_t A) override
  {
    if (FDelai)
      FDelai->SetDelai(A);
  }
  void SurDelaiEcoule() override
  {
    if (FDelai)
      FDelai->SurDelaiEcoule();
  }
  TVnCustomDelai* Delai() const { return FDelai; }

protected:
  void CreerDelai(TVnCustomBoiteDeDialogue* ABoite) { FDelai = Creer<TVnCustomDelai>(ABoite, ABoite); }

private:
  TVnCustomDelai* FDelai = nullptr;  // owned by the box
};

class TVnSkinBoiteDeDialogueNCheckBoxAvecDelai : public TVnSkinBoiteDeDialogueNCheckBox, public TDelaiDelegue
{
  VN_CLASSE(TVnSkinBoiteDeDialogueNCheckBoxAvecDelai, TVnSkinBoiteDeDialogueNCheckBox, IDelai)
public:
  using TVnSkinBoiteDeDialogueNCheckBox::TVnSkinBoiteDeDialogueNCheckBox;

protected:
  void Initialiser() override { CreerDelai(this); }
};

class TVnConfirmationNCheckBoxAvecDelai : public TVnConfirmationNCheckBox, public TDelaiDelegue
{
  VN_CLASSE(TVnConfirmationNCheckBoxAvecDelai, TVnConfirmationNCheckBox, IDelai)
public:
  using TVnConfirmationNCheckBox::TVnConfirmationNCheckBox;

protected:
  void Initialiser() override { CreerDelai(this); }
};

class TVnInformationNCheckBoxAvecDelai : public TVnInformationNCheckBox, public TDelaiDelegue
{
  VN_CLASSE(TVnInformationNCheckBoxAvecDelai, TVnInformationNCheckBox, IDelai)
public:
  using TVnInformationNCheckBox::TVnInformationNCheckBox;

protected:
  void Initialiser() override { CreerDelai(this); }
};
