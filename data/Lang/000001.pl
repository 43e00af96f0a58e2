000002Pomoc
000003Opcje
000004Akcja
000005Wyłącz komputer
000006Wyloguj
000007Uruchom ponownie
000008Stan wstrzymania
000009Hibernacja
000010Zablokuj komputer
000020Pokaż komunikat
000021Odtwórz dźwięk
000022Uruchom program
000030Przeglądaj...
000031Powtarzaj dźwięk aż do zatrzymania
000040Warunek
000042O godzinie
000043Po upływie
000044Cyklicznie, co
000045Po każdym okresie bezczynności
000046Ustawienia
000047Zeruj
000048Po okresie bezczynności
000050Opcje dodatkowe
000051Zrób zrzut ekranu przed akcją
000052Chroń hasłem:
000054Zachowaj ustawienia zadania
000055Obciążenie procesora
000060Pokaż okno odliczania
000061Minimalizuj do paska zadań
000062Minimalizuj do zasobnika
000063Ukryj na pasku zadań
000070Schematy:
000071Skróty
000072Aktywuj
000075Usuń
000076Usuń wszystkie
000077Zapisz
000078Zapisz jako...
000080Czas
000099Zamknij Zentor Timer po wykonaniu akcji
000103Jeden plik, nadpisywany za każdym razem
000200Wybierz plik dźwiękowy do odtworzenia.
000201Wybierz program do uruchomienia.
000202Akcja wypadłaby za mniej niż 2 sekundy. Wybierz późniejszą godzinę lub dłuższy czas.
000203Nie można aktywować zadania
000204Wybierz kombinację klawiszy do naciśnięcia.
000220Nie pokazuj okna wyniku
000300Odliczanie
000301Przerwij
000302Komputer zostanie wyłączony
000303Nastąpi wylogowanie
000304Komputer zostanie uruchomiony ponownie
000305Komputer przejdzie w stan wstrzymania
000306Komputer przejdzie w stan hibernacji
000307Komputer zostanie zablokowany
000308Zostanie pokazany komunikat
000309Zostanie odtworzony dźwięk
000310Zostanie uruchomiony program
000311Zostanie zamknięty program
000322wstrzymane
000400Pokaż okno
000401Przerwij zadanie
000402Zamknij Zentor Timer
000403Wstrzymaj / wznów
000500Hasło
000501Podaj hasło zadania:
000502Anuluj
000505Błędne hasło!
000600Komunikat
000601Zakończ
000700Dźwięk
000701Odtwarzany plik dźwiękowy:
000702Zakończ
000703Plik dźwiękowy nie istnieje:
000800Uruchomiono program
000801Program został uruchomiony:
000802Nie udało się uruchomić programu:
000803Zakończ
000804Program został zamknięty
000805Nie udało się zamknąć programu
001001Usuń z listy
001002Wyczyść listę
001060Strona domowa
001061Brakuje funkcji? Napisz do nas
001062O programie Zentor Timer
001063Sprawdź aktualizacje
001064Zgłoś błąd
001065Pomoc
001066Najczęściej zadawane pytania (FAQ)
001067Historia zmian
001068Warunki licencji
001090Wyłącz wygaszacz ekranu
001093Naciśnij kombinację klawiszy
001300Zamknij program
001301według tytułu okna
001302według nazwy pliku programu
001305Wesprzyj program (dotacja)
001334Wczytuj ostatnio użyte zadanie przy starcie
001335Ustawienia globalne...
001336Zadanie domyślne
001337Wczytuj zapisane zadanie domyślne przy starcie
001338Zapisz bieżące zadanie jako domyślne
001349Zapisz zrzut ekranu
001350poniżej
001351powyżej
001352przez co najmniej
001353Próg w procentach:
001354sekund
001355minut
001358Kliknij myszą
001360Powtarzaj
001361Użycie procesora
001377Otwórz folder autostartu
001378Utwórz skrót na pulpicie
001379Utwórz skrót w autostarcie
001380Stoper
001381Rozpocznij wstrzymany
001570Lewy przycisk
001571Lewy przycisk, dwuklik
001572Środkowy przycisk
001573Prawy przycisk
001623Pozwól programom zamknąć się normalnie
001625Wyłącz zasilanie
001626Pozwól programom zamknąć się normalnie
001628Pozwól programom zamknąć się normalnie
001631Zeruj
001632Kliknij w stałym punkcie
001639Zamknij łagodnie
001641Pozycja kursora:
001645Jakość JPEG:
001696Powtarzaj codziennie
001697Po zakończeniu programu
001698Program (tytuł okna lub nazwa pliku):
001704Wszystkie karty sieciowe
001705pobieranie
001706wysyłanie
001707razem
001709Ruch sieciowy
001725Pokaż komunikat i odtwórz dźwięk
001729Wybierz plik dźwiękowy...
001940Pozostało %1. Zapisz teraz swoją pracę.
001941Anuluj
001942Odłóż o 10 minut
001943Zapisz teraz swoją pracę!
001944Ostrzegaj przed wyłączeniem
001945Czas ostrzeżenia (sekundy):
001946Przed wyłączeniem, ponownym uruchomieniem, wylogowaniem, uśpieniem lub hibernacją pojawi się powiadomienie z przyciskami Anuluj i Odłóż.
