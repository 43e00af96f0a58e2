000002Po&moc
000003&Opcje
000004&Akcja
000005Wyłącz komputer
000006Wyloguj
000007Uruchom ponownie
000008Uśpij
000009Hibernuj
000010Zablokuj ekran
000020Pokaż komunikat
000021Odtwórz dźwięk
000022Uruchom program
000030Przeg&lądaj...
000031&Powtarzaj dźwięk aż do zatrzymania
000040Wa&runek
000042O godzinie
000043Po upływie
000044Cyklicznie, co
000045Po każdym okresie bezczynności
000046Szybki &wybór
000047Zeru&j
000048Po okresie bezczynności
000050Opcje &dodatkowe
000051Zró&b zrzut ekranu przed akcją
000052C&hroń hasłem:
000054Zachowaj &ustawienia zadania
000055Obciążenie procesora
000060Pokaż okno odliczania
000061Minimalizuj do paska zadań
000062Minimalizuj do zasobnika
000063Nie pokazuj na pasku zadań
000070&Schematy:
000071Skró&ty
000072A&ktywuj
000075&Usuń
000076Usuń &wszystkie
000077&Zapisz
000078Zapisz &jako...
000080&Czas
000095Błąd
000096Nie udało się zapisać schematu do pliku:
000098Ustaw bieżącą godzinę
000099Zamkn&ij Zentor Timer po wykonaniu akcji
000100Ustawienia globalne
000101Język
000102Zrzut ekranu przed akcją
000103Jeden &plik, nadpisywany za każdym razem
000104Za każdym razem &nowy plik, w folderze:
000105Wybierz plik
000107Otwórz &folder zrzutów ekranu
000110&OK
000111&Anuluj
000113Format obrazu:
000115Sprawdzaj przy starcie, czy jest nowa &wersja
000116Opcje ogólne
000117Używaj zegara &12-godzinnego (AM/PM)
000120Obraz JPEG (*.jpg)
000122Uruchamiaj z&minimalizowany
000125Zapamiętuj położenie okna &głównego
000126Zapamiętuj położenie okna o&dliczania
000130JPEG
000131Mapa bitowa
000135Zapisz schemat jako
000136Schematy Zentor Timer (*.sch)
000140Tryb przenośny: plikiem jest Image1.jpg w folderze Screenshot obok programu
000141Tryb przenośny: pliki trafiają do folderu Screenshot obok programu
000200Wybierz plik dźwiękowy do odtworzenia.
000201Wybierz program do uruchomienia.
000202Akcja wypadłaby za mniej niż 2 sekundy. Wybierz późniejszą godzinę lub dłuższy czas.
000203Nie można aktywować zadania
000204Wybierz kombinację klawiszy do naciśnięcia.
000220Nie pokazuj okna w&yniku
000300Odliczanie
000301&Przerwij
000302Komputer zostanie wyłączony
000303Nastąpi wylogowanie
000304Komputer zostanie uruchomiony ponownie
000305Komputer zostanie uśpiony
000306Komputer przejdzie w stan hibernacji
000307Ekran zostanie zablokowany
000308Zostanie pokazany komunikat
000309Zostanie odtworzony dźwięk
000310Zostanie uruchomiony program
000311Zostanie zamknięty program
000312Kopiuj tekst do schowka
000313Minimalizuj do paska zadań (M)
000314Minimalizuj do zasobnika (H)
000315Zawsze na wierzchu (T)
000316Wstrzymaj lub wznów (P)
000317Start lub ostatnia akcja:
000318Przewidywany koniec:
000319Zatrzymaj dźwięk
000320Zamknij Zentor Timer (Q)
000321Pokaż lub ukryj okno wyniku po akcji (S)
000322wstrzymane
000323Pozostały czas. Naciśnij F, aby wykonać akcję od razu.
000324Pozostały czas. To zadanie jest chronione hasłem.
000400&Pokaż okno
000401P&rzerwij zadanie
000402&Zamknij Zentor Timer
000403&Wstrzymaj / wznów
000500Hasło
000501Podaj hasło zadania:
000502Anuluj
000505Błędne hasło!
000600Komunikat
000601&Zakończ
000602Przerwij zadanie (nie zostanie już powtórzone)
000700Dźwięk
000701Odtwarzany plik dźwiękowy:
000702&Zakończ
000703Plik dźwiękowy nie istnieje:
000800Uruchomiono program
000801Program został uruchomiony:
000802Nie udało się uruchomić programu:
000803&Zakończ
000804Program został zamknięty
000805Nie udało się zamknąć programu
001001&Usuń z listy
001002&Wyczyść listę
001012Wszystkie pliki (*.*)
001013Odsłuch dźwięku
001014Nie można odtworzyć pliku dźwiękowego. Może być uszkodzony lub mieć nieobsługiwany format.
001020Wybierz program do uruchomienia
001021Programy i skrypty
001050Nie udało się usunąć niektórych schematów.
001051Błąd
001052Usuń wszystkie schematy
001053Czy na pewno usunąć wszystkie schematy?
001060&Strona domowa
001061&Brakuje funkcji? Napisz do nas
001062&O programie Zentor Timer
001063Sprawdź &aktualizacje
001064&Zgłoś problem
001065&Pomoc
001066&Najczęściej zadawane pytania (FAQ)
001067&Historia zmian
001068&Licencja
001070Na pulpicie utworzono skrót do schematu.
001071Skrót
001072Utwórz skrót uruchamiający wybrany schemat
001073W folderze autostartu utworzono skrót do schematu.
001074Schemat będzie uruchamiany przy każdym logowaniu.
001090Nie włączaj wygaszacza ekranu
001091Dopóki to zadanie jest aktywne, wygaszacz ekranu pozostaje wyłączony. Przerwij zadanie, aby znów mógł się włączać.
001092Wygaszacz ekranu pozostaje wyłączony
001093Naciśnij kombinację klawiszy
001094Kombinacja k&lawiszy do naciśnięcia:
001095Zostanie naciśnięta kombinacja klawiszy
001096&Przenieś program na wierzch
001097Uruchomiony program przejmuje fokus klawiatury.
001098Niezaznaczone: program uruchamia się bez przejmowania fokusu.
001099Nie udało się odczytać pliku zadania.
001100O programie Zentor Timer
001101Wersja:
001102Licencja:
001103Strona domowa:
001104Autor:
001105Jeśli Zentor Timer okazał się przydatny, poleć go znajomym.
001106Kontakt
001107Pomysły na nowe funkcje są zawsze mile widziane.
001108Dotacja pomaga rozwijać program i utrzymać go bezpłatnym.
001109Strona domowa
001110Dziękujemy za korzystanie z Zentor Timer!
001111Wszelkie prawa zastrzeżone.
001200Schemat
001201Nie znaleziono schematu
001202nie został znaleziony na liście schematów.
001300Zamknij program
001301wedłu&g tytułu okna
001302według nazwy pliku programu
001303Odśwież listę uruchomionych programów
001305&Wesprzyj program (dotacja)
001330Zapisz zrzut ekranu jako
001334Wczytuj &ostatnio użyte zadanie przy starcie
001335&Ustawienia globalne...
001336&Zadanie domyślne
001337Wczytuj &zapisane zadanie domyślne przy starcie
001338Zapisz &teraz bieżące zadanie jako domyślne
001339Nie udało się zapisać zrzutu ekranu:
001340Dodaj do listy
001341Pokaż listę
001342Odtwórz dźwięk
001343Zatrzymaj dźwięk
001344Odśwież listę
001345Zapisz schemat
001346Usuń schemat
001348Zaznaczone: zrzut ekranu zawsze zastępuje ten sam plik. Niezaznaczone: każdy zrzut jest zapisywany jako nowy plik w folderze.
001349Zapisz zrzut ekranu
001350po&niżej
001351powyżej
001352przez &co najmniej
001353Próg &w procentach:
001354s&ekund
001355minut
001358Kliknij myszą
001360Powtarza&j
001361Użycie procesora
001365Zrzut ekranu zostanie zapisany do pliku:
001366Zrzut ekranu zostanie zapisany w folderze:
001369Klawis&ze specjalne...
001370Używasz najnowszej wersji Zentor Timer.
001371Nie udało się sprawdzić, czy jest nowa wersja.
001372Sprawdź połączenie z Internetem lub spróbuj ponownie później.
001374Czy otworzyć teraz stronę pobierania?
001377&Otwórz folder autostartu
001378Utwórz skrót na &pulpicie
001379Utwórz skrót w &autostarcie
001380Stoper
001381Roz&pocznij wstrzymany
001382Stoper startuje wstrzymany i rusza, gdy go wznowisz.
001383Tekst pokazywany obok mierzonego czasu
001387Ustaw czas początkowy na zero
001388Stoper
001389Stoper
001390Wyzeruj stoper (R)
001392Zentor Timer został już uruchomiony wiele razy. Mamy nadzieję, że dobrze Ci służy.
001393Program jest bezpłatny. Jego rozwój finansują dotacje użytkowników.
001394Czy chcesz teraz otworzyć stronę dotacji?
001398https://www.example.com/zentor-timer/donate
001399Wesprzyj Zentor Timer
001510Współrzędna X punktu, w pikselach ekranu [0-3000]
001511Współrzędna Y punktu, w pikselach ekranu [0-3000]
001514Naciśnij tutaj przycisk myszy, przeciągnij do dowolnego punktu ekranu i tam go zwolnij.
001515Współrzędne X i Y tego punktu zostaną wtedy wpisane.
001517Zaznaczone: kliknięcie w punkcie o podanych X i Y.
001518Niezaznaczone: kliknięcie tam, gdzie jest kursor myszy.
001560Kliknięcie myszą:
001561lewy przycisk
001562lewy przycisk, dwuklik
001563środkowy przycisk
001564prawy przycisk
001567w punkcie
001570Lewy przycisk
001571Lewy przycisk, dwuklik
001572Środkowy przycisk
001573Prawy przycisk
001610Godziny
001611Minuty
001612Sekundy
001615Wybierz akcję i warunek, ustaw ich szczegóły i naciśnij Aktywuj (F2).
001616Zatrzymaj wskaźnik myszy nad dowolnym elementem, aby zobaczyć podpowiedź.
001618Przerwij zadanie (E)
001619&Esc zamyka okno główne
001620Używaj własnego &koloru pól wprowadzania
001621Kliknij, aby wybrać kolor pól wprowadzania
001622Przywróć kolor domyślny
001623&Pozwól programom zamknąć się normalnie
001624Programy mogą poprosić o zapisanie pracy, a wyłączanie na nie zaczeka. Niezaznaczone: programy są zamykane siłą.
001625Wyłącz zasi&lanie
001626&Pozwól programom zamknąć się normalnie
001627Programy mogą poprosić o zapisanie pracy przed wylogowaniem. Niezaznaczone: programy są zamykane siłą.
001628&Pozwól programom zamknąć się normalnie
001629Programy mogą poprosić o zapisanie pracy przed ponownym uruchomieniem. Niezaznaczone: programy są zamykane siłą.
001630Es&c w oknie odliczania przerywa zadanie
001631&Zeruj
001632Kliknij w stałym &punkcie
001633Parametry przekazywane programowi (opcjonalnie)
001634Wybierz program lub dokument do otwarcia
001635Wstrzymanie lub przerwanie zadania oraz zamknięcie programu wymagają tego hasła.
001636Tuż przed akcją zapisywany jest zrzut ekranu, w miejscu ustawionym w ustawieniach globalnych.
001637Akcja jest wykonywana bez pokazywania okna wyniku.
001638Zentor Timer zamyka się po wykonaniu akcji.
001639&Zamknij łagodnie
001640Poproś okna programu o zamknięcie, tak jak robi to przycisk zamykania. Niezaznaczone: program jest kończony natychmiast.
001641Pozycja kursora:
001642Wybierz plik dźwiękowy (MP3 lub WAV)
001643Wpisz, gdzie zapisać zrzut ekranu; można użyć symboli daty i godziny, np. %Y-%m-%d.
001645Jakość JPE&G:
001648Symbole daty i godziny
001649Folder zrzutów ekranu może zawierać symbole. Przy każdym zapisie zrzutu są one zastępowane bieżącą datą i godziną, dzięki czemu można na przykład mieć osobny folder na każdy dzień.
001650Symbole
001651%d
001652dzień miesiąca (01-31)
001653%m
001654miesiąc (01-12)
001655%y
001656rok, cztery cyfry (to samo co %Y)
001657%Y
001658rok, cztery cyfry
001659%H
001660godzina, zegar 24-godzinny (00-23)
001661%M
001662minuta (00-59)
001663%S
001664sekunda (00-59)
001665%j
001666dzień roku (001-366)
001667%u
001668dzień tygodnia, poniedziałek = 01 ... niedziela = 07
001669%w
001670dzień tygodnia, niedziela = 01 ... sobota = 07
001671%W
001672tydzień roku, ISO 8601 (01-53)
001673Folder z symbolami:
001674OK
001675Anuluj
001676Wynikowy folder:
001680Uwagi
001681Wielkość liter ma znaczenie: %m to miesiąc, %M to minuta.
001682Nazwy komputera i użytkownika mogą zawierać znaki niedozwolone w nazwach plików.
001683%C
001684nazwa komputera, małymi literami
001685%U
001686nazwa użytkownika
001687Nazwa pliku zrzutu ekranu może zawierać symbole. Przy każdym zapisie zrzutu są one zastępowane bieżącą datą i godziną.
001688Wynikowy plik:
001689Nazwa pliku z symbolami:
001690Symbole daty i godziny
001691Jakość JPEG zrzutu ekranu [1-100]
001692Współtwórcy
001693Tłumaczenia:
001694Te osoby pomogły ulepszyć Zentor Timer: testowały go, zgłaszały błędy i podsuwały pomysły. Dziękujemy!
001696Powtarzaj codzi&ennie
001697Po zakończeniu programu
001698Program (tytuł ok&na lub nazwa pliku):
001700Pasek postępu odliczania wypełnia &się zamiast opróżniać
001703Ulubione godziny
001704Wszystkie karty sieciowe
001705pobi&eranie
001706wysyłanie
001707razem
001709Ruch sieciowy
001711Opcje okna komunikatu
001712Wybierz kartę sieciową.
001713Ruch sieciowy
001714Wpisz liczbę całkowitą od 1 do 9999 KB/s.
001715Tylko ruch przychodzący
001716Tylko ruch wychodzący
001717Ruch przychodzący i wychodzący razem
001718Obserwuj dalej po akcji i wykonuj ją ponownie za każdym razem, gdy warunek zostanie spełniony.
001721Pokaż komunikat w polu tekstowym
001722Opcje
001723Używaj pogrubionej czcionki
001725Pokaż komunikat i odtwórz dźwięk
001729Wybier&z plik dźwiękowy...
001940Pozostało %1. Zapisz teraz swoją pracę.
001941Anuluj
001942&Odłóż o 10 minut
001943Zapisz teraz swoją pracę!
001944Os&trzegaj przed wyłączeniem
001945C&zas ostrzeżenia (sekundy):
001946Przed wyłączeniem, ponownym uruchomieniem, wylogowaniem, uśpieniem lub hibernacją o godzinie, po czasie lub cyklicznie pojawia się tyle sekund wcześniej powiadomienie z przyciskami Anuluj i Odłóż, w każdym trybie okna. Krótsze odliczanie jest ostrzegane kilka sekund po starcie, krótsze niż 10 sekund od razu. Bez serwera powiadomień pojawia się okno odliczania, nawet ukryte.
001947Ten pulpit nie ma zasobnika, więc okno odliczania zostanie zminimalizowane na pasek zadań.
001990&Tak
001991&Nie
001992Gdzie zapisać zrzut ekranu
002000Na tym pulpicie nie można odczytać czasu bezczynności.
002001Ten pulpit nie pozwala wyłączyć wygaszacza ekranu.
002002Ten pulpit nie pozwala programom odnajdywać okien po tytule; wybierz program po nazwie pliku.
002003Na tym pulpicie nie można jeszcze robić zrzutów ekranu: obraz pobrany przez X11 byłby czarny.
002004Na tym pulpicie nie można jeszcze wysyłać naciśnięć klawiszy: dotarłyby tylko do okien X11.
002005Na tym pulpicie nie można jeszcze wysyłać kliknięć myszą: dotarłyby tylko do okien X11.
002006Czas bezczynności podaje pulpit; okno, które nie pozwala wygasić ekranu (na przykład odtwarzany film), liczy się jako aktywność.
002050Zadania już uruchomione:
002051%1 o %2 (za %3)
002052Pokaż
002053Przerwij
002054Pokazuje okno odliczania tego zadania.
002055Przerywa to zadanie; zadanie z hasłem przerwania prosi o nie na swoim ekranie.
002056%1 godz. %2 min
002057%1 min
002058%1 s
002059%1 (wstrzymane, pozostało %2)
002060To zadanie prosi o hasło przerwania: okno hasła jest na ekranie.
002061Akcja „%1” nie jest teraz dostępna na tym komputerze.
002100jutro %1
002101Nie uruchomiono programu
002102Nie można znaleźć programu „%1”. Aktywować mimo to?
002103Nie można uruchomić programu „%1”: %2. Aktywować mimo to?
002104&Zamknij
002105Zadanie zostało wykonane. Zamknij to okno.
002106jutro
002107Ta godzina już dziś minęła, więc akcja nastąpi jutro.
002115Czekam na zakończenie „%1”; sprawdzanie co %2
002116Czekam na zamknięcie okna „%1”; sprawdzanie co %2
002117, ostatnio o %1
002118%1 s
002119%1 min
002120Następne sprawdzenie:
002123Obciążenie procesora %1 % (czekam na poniżej %2 % przez %3)
002124Obciążenie procesora %1 % (czekam na powyżej %2 % przez %3)
002126Sieć (%1): czekam na średnio poniżej %2 KB/s przez %3
002127Sieć (%1): czekam na średnio powyżej %2 KB/s przez %3
002130Zażądano wyłączenia komputera o %1.
002131Zażądano wylogowania o %1.
002132Zażądano ponownego uruchomienia o %1.
002133Komputer został uśpiony o %1.
002134Komputer został zahibernowany o %1.
002135Ekran został zablokowany o %1.
002136Wiadomość została pokazana o %1.
002137Dźwięk został odtworzony o %1.
002138Program został uruchomiony o %1.
002139O %1 nie udało się uruchomić programu.
002140Program został zamknięty o %1.
002141O %1 nie udało się zamknąć programu.
002142Klawisz został naciśnięty o %1.
002143Przycisk myszy został kliknięty o %1.
002144Zrzut ekranu został zapisany o %1.
002145O %1 nie udało się zapisać zrzutu ekranu.
002150Wpisz wiadomość do wyświetlenia.
002151Wybierz plik dźwiękowy do odtworzenia.
002152Wpisz wiadomość do wyświetlenia lub wybierz plik dźwiękowy do odtworzenia.
002153Wpisz program do uruchomienia.
002154Wybierz program do zamknięcia.
002155Wpisz plik lub folder na zrzuty ekranu.
002156Wpisz pozycję kliknięcia jako liczby całkowite od 0 do 3000.
002157Wpisz liczbę całkowitą większą od 0 dla cyklu.
002158Wpisz program, na którego zakończenie czekać.
002159Wpisz odstęp sprawdzania jako liczbę całkowitą od 2 do 9999 sekund.
002160Wpisz odstęp sprawdzania jako liczbę całkowitą od 1 do 9999 minut.
002161Wpisz obciążenie procesora jako liczbę całkowitą od 1 do 100 procent.
002162Wpisz czas trwania jako liczbę całkowitą od 10 do 9999 sekund.
002163Wpisz czas trwania jako liczbę całkowitą od 1 do 9999 minut.
002164Wpisz czas trwania jako liczbę całkowitą.
002165Wpisz hasło, o które zapyta przerwanie zadania.
002166Wybierz sposób wyświetlania odliczania.
002167Nie można otworzyć pliku. Może go brakować albo żaden program nie jest ustawiony do jego otwierania:
002168Nie można otworzyć strony internetowej; być może nie ustawiono przeglądarki. Otwórz ten adres samodzielnie:
002169Nie można otworzyć
002170Wiadomość do wyświetlenia
002171Wartość cyklu (liczba całkowita większa od 0)
002172Tytuł okna lub nazwa pliku programu
002173Karta sieciowa
002174Odstęp sprawdzania
002175Limit ruchu w KB/s
002176Sposób wyświetlania odliczania
002177Przycisk myszy do kliknięcia
002200Nie udało się zapisać ustawień w pliku %1: %2
002250Po uruchomieniu zadania pulpit poprosi o zgodę na wykonywanie zrzutów ekranu.
002251Po uruchomieniu zadania pulpit poprosi o zgodę na wysyłanie klawiszy i kliknięć myszą.
002252Ten pulpit nie daje programom możliwości wykonywania zrzutów ekranu (brak portalu zrzutów ekranu).
002253Ten pulpit nie daje programom możliwości wysyłania naciśnięć klawiszy (brak portalu zdalnego pulpitu z klawiaturą).
002254Ten pulpit nie daje programom możliwości klikania myszą w punkt (brak portalu zdalnego pulpitu ze wskaźnikiem i przechwytywaniem ekranu).
002255Pulpit odmówił wykonania zrzutu ekranu.
002256Pulpit anulował zrzut ekranu.
002257Pulpit nie dostarczył zrzutu ekranu na czas.
002258Nie udało się odczytać obrazu ekranu.
002259Pulpit nie pozwolił temu programowi wysyłać klawiszy i kliknięć myszą, więc zadanie nie zostało uruchomione.
002260Pulpit nie pozwolił temu programowi wykonywać zrzutów ekranu, więc zadanie nie zostało uruchomione.
002261Pulpit cofnął zgodę na wysyłanie klawiszy i kliknięć myszą (na przykład po zablokowaniu ekranu). Teraz prosi o nią ponownie; akcja zostanie wykonana, gdy tylko ją wyrazisz.
002262Pulpit ponownie nie pozwolił temu programowi wysyłać klawiszy i kliknięć myszą. Akcja nie została wykonana.
002263Pulpit nie pozwolił temu programowi wykonywać zrzutów ekranu. Zadanie działa, ale zrzut ekranu przed akcją się nie powiedzie.
002300Czekam na „%1”
002301Obciążenie procesora %1 %
002302Sieć (%1) %2 KB/s
002303Sieć (%1)
002304Sieć (%1) %2 KB/s (czekam na średnio poniżej %3 KB/s przez %4)
002305Sieć (%1) %2 KB/s (czekam na średnio powyżej %3 KB/s przez %4)
002306&według tytułu okna
002350Ten pulpit nie daje programom możliwości wyłączenia wygaszacza ekranu (brak portalu wstrzymywania wygaszacza).
002351Czasu bezczynności nie można teraz odczytać: zadanie nie liczy bezczynności, dopóki odczyt znów nie będzie możliwy.
002352W tej sesji pulpitu program nie widzi wskaźnika myszy nad oknami innych programów; wpisz współrzędne punktu.
002353O %1 poproszono pulpit o zrzut ekranu; trwa jego odbieranie.
002354Portal tego pulpitu przyjmuje prośby o wyłączenie wygaszacza ekranu, ale w tej sesji nic ich nie wykonuje.
