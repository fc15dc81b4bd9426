/*
 * Builds both windows around one shared frame and routes their key, close and stop events. The
 * host class works in two steps that must keep their order: CreerFrame makes the frame during
 * construction, then ConfigurerFrame fills it through the pointer FFrame. The main window also
 * polls a listener by timer and replays what it reads through its own WndProc, where the stop
 * message ends the application. The skinned dialog has neither the timer nor the listener.
 */
#include "AdminServeur/Machine/FicheConfigAdminWindows.h"

#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Vcl/ExtCtrls.h"

namespace
{
constexpr int LargeurFiche = 820;
constexpr int HauteurFiche = 600;
// F5, as every refresh of the console.
constexpr WPARAM ToucheActualiser = VK_F1 + 4;
}  // namespace

// ---- Both hosts ----------------------------------------------------------------------------------

void THoteConfigAdminWindows::CreerFrame(TCustomForm* AFiche)
{
  AFiche->SetBounds(0, 0, LargeurFiche, HauteurFiche);
  AFiche->SetPosition(poScreenCenter);
  // With key preview the form receives a key before the focused control does, so F5 works wherever
  // the focus is inside the frame.
  AFiche->SetKeyPreview(true);
  FFrame = Creer<TFrameConfigAdminWindows>(AFiche);
  FFrame->SetName("FrameConfigAdminWindows");
  FFrame->SetAlign(alClient);
  FFrame->SetParent(AFiche);
  AFiche->OnKeyDown = TKeyEvent(this, &THoteConfigAdminWindows::TouchePressee);
  AFiche->OnCloseQuery = TCloseQueryEvent(this, &THoteConfigAdminWindows::FermetureDemandee);
}

bool THoteConfigAdminWindows::ConfigurerFrame(TCustomForm* AFiche, const TypeParamConfigAdminWindows& AParam,
                                              const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente)
{
  AFiche->SetCaption(AParam.Titre);
  return FFrame->Initialiser(AParam, ASessions, AAttente);
}

void THoteConfigAdminWindows::TouchePressee(TObject*, WPARAM& ATouche, TShiftState AShift)
{
  // F5 with a modifier, such as Ctrl+F5, is not taken here and goes on to the focused control.
  if (ATouche != ToucheActualiser || !AShift.EstVide())
    return;
  // Zeroing the key marks it as handled, so the focused control does not act on it as well.
  ATouche = 0;
  FFrame->Actualiser();
}

void THoteConfigAdminWindows::FermetureDemandee(TObject* ASender, bool& ACanClose) { FFrame->VerifierFermeture(ASender, ACanClose); }

// ---- The main window of the elevated mode --------------------------------------------------------

TFicheConfigAdminWindows::TFicheConfigAdminWindows(TComponent* AOwner) : TForm(AOwner) {}

TFicheConfigAdminWindows::~TFicheConfigAdminWindows() = default;

void TFicheConfigAdminWindows::AfterConstruction()
{
  TForm::AfterConstruction();
  SetName("FicheConfigAdminWindows");
  CreerFrame(this);
  OnClose = TCloseEvent(this, &TFicheConfigAdminWindows::FicheFermee);
  // Another copy of the program (its installer, an update) may ask this one to end.
  FMessageArret = EnregistrerMessageInterProcessus(CheminExecutableCourant(), OIP_ArretDemande);
  FEcoute = std::make_unique<TEcouteMessagesInterProcessus>();
  AutoriserMessagesInterProcessus(*FEcoute, {FMessageArret});
  FMinuterie = Creer<TTimer>(this);
  FMinuterie->SetInterval(IntervalleMessagesInterProcessus);
  FMinuterie->SetOnTimer(TNotifyEvent(this, &TFicheConfigAdminWindows::MinuterieMessagesTimer));
  // Enabled last, once the listener, the interval and the handler are all in place.
  FMinuterie->SetEnabled(true);
}

bool TFicheConfigAdminWindows::Configurer(const TypeParamConfigAdminWindows& AParam, const IPtr<ISessionsClientsHttp>& ASessions,
                                          const IPtr<IAttente>& AAttente)
{
  return ConfigurerFrame(this, AParam, ASessions, AAttente);
}

void TFicheConfigAdminWindows::TraiterDemandesInterProcessus()
{
  // The listener exists only from AfterConstruction on; before that there is nothing to read.
  if (!FEcoute)
    return;
  // Perform calls the window procedure directly, so a stop request is handled in WndProc before
  // the loop moves to the next request.
  for (const TDemandeInterProcessus& LDemande : FEcoute->LireDemandes())
    (void)Perform(LDemande.Numero, LDemande.Argument1, LDemande.Argument2);
}

void TFicheConfigAdminWindows::MinuterieMessagesTimer(TObject*) { TraiterDemandesInterProcessus(); }

void TFicheConfigAdminWindows::WndProc(TMessage& AMessage)
{
  // As long as the number is 0, no message may match: WM_NULL is also 0 and would otherwise end
  // the program.
  if (FMessageArret.Numero != 0 && AMessage.Msg == FMessageArret.Numero) {
    Application->Terminate();
    return;
  }
  TForm::WndProc(AMessage);
}

// Closing this window ends the whole application, by the same call as a stop request.
void TFicheConfigAdminWindows::FicheFermee(TObject*, TCloseAction&) { Application->Terminate(); }

// ---- The dialog of the console -------------------------------------------------------------------

TFicheConfigAdminWindowsSkinnee::TFicheConfigAdminWindowsSkinnee(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

void TFicheConfigAdminWindowsSkinnee::ConstruireFiche()
{
  SetName("FicheConfigAdminWindowsSkinnee");
  CreerFrame(this);
}

bool TFicheConfigAdminWindowsSkinnee::Configurer(const TypeParamConfigAdminWindows& AParam, const IPtr<ISessionsClientsHttp>& ASessions,
                                                 const IPtr<IAttente>& AAttente)
{
  return ConfigurerFrame(this, AParam, ASessions, AAttente);
}
