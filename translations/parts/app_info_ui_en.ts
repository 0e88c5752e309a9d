<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>about</name>
    <message>
        <location filename="../../screens/info/about.cpp" line="9"/>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../../screens/info/about.cpp" line="19"/>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../../screens/info/about.cpp" line="22"/>
        <source>Зал славы</source>
        <translation>Hall of Fame</translation>
    </message>
</context>
<context>
    <name>chart</name>
    <message>
        <location filename="../../ui/chart.cpp" line="98"/>
        <source>Сезонов пока нет</source>
        <translation>No seasons yet</translation>
    </message>
    <message>
        <location filename="../../ui/chart.cpp" line="103"/>
        <source>%1: первое %2, последнее %3, наименьшее %4, наибольшее %5</source>
        <translation>%1: first %2, last %3, lowest %4, highest %5</translation>
    </message>
    <message>
        <location filename="../../ui/chart.cpp" line="148"/>
        <source>%1 млн</source>
        <translation>%1 mln</translation>
    </message>
</context>
<context>
    <name>fame_keeper</name>
    <message>
        <location filename="../../screens/info/fame_keeper.cpp" line="55"/>
        <source>старый файл не удалось убрать</source>
        <translation>the old file could not be moved aside</translation>
    </message>
</context>
<context>
    <name>file_errors</name>
    <message>
        <location filename="../../ui/file_errors.cpp" line="21"/>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="21"/>
        <source>нет такой папки</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="22"/>
        <location filename="../../ui/file_errors.cpp" line="23"/>
        <source>нет прав на чтение</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="22"/>
        <location filename="../../ui/file_errors.cpp" line="23"/>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="24"/>
        <location filename="../../ui/file_errors.cpp" line="25"/>
        <source>диск только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="26"/>
        <location filename="../../ui/file_errors.cpp" line="27"/>
        <source>нет места на диске</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="28"/>
        <source>это каталог, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="28"/>
        <source>это папка</source>
        <translation>this is a folder</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="29"/>
        <location filename="../../ui/file_errors.cpp" line="30"/>
        <source>часть пути — не папка</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="31"/>
        <location filename="../../ui/file_errors.cpp" line="32"/>
        <source>слишком длинное имя</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="33"/>
        <location filename="../../ui/file_errors.cpp" line="34"/>
        <source>ссылки в пути ведут по кругу</source>
        <translation>the links in the path go round in circles</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="35"/>
        <location filename="../../ui/file_errors.cpp" line="37"/>
        <location filename="../../ui/file_errors.cpp" line="38"/>
        <source>файл слишком велик</source>
        <translation>the file is too big</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="36"/>
        <source>файл слишком велик для этого диска</source>
        <translation>the file is too big for this disk</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="39"/>
        <location filename="../../ui/file_errors.cpp" line="40"/>
        <source>сбой диска</source>
        <translation>disk failure</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="41"/>
        <location filename="../../ui/file_errors.cpp" line="42"/>
        <source>недопустимое имя</source>
        <translation>invalid name</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="43"/>
        <location filename="../../ui/file_errors.cpp" line="44"/>
        <source>файл занят</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="45"/>
        <location filename="../../ui/file_errors.cpp" line="46"/>
        <source>файл временно занят</source>
        <translation>the file is busy for the moment</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="47"/>
        <source>прервано системой</source>
        <translation>interrupted by the system</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="48"/>
        <location filename="../../ui/file_errors.cpp" line="49"/>
        <source>игра открыла слишком много файлов</source>
        <translation>the game has too many files open</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="50"/>
        <location filename="../../ui/file_errors.cpp" line="51"/>
        <source>в системе открыто слишком много файлов</source>
        <translation>the system has too many files open</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="52"/>
        <location filename="../../ui/file_errors.cpp" line="53"/>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="54"/>
        <location filename="../../ui/file_errors.cpp" line="55"/>
        <source>файл нельзя перенести на другой диск</source>
        <translation>the file cannot be moved to another disk</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="56"/>
        <location filename="../../ui/file_errors.cpp" line="57"/>
        <source>слишком много ссылок на файл</source>
        <translation>too many links to the file</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="58"/>
        <source>файл уже есть</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="59"/>
        <source>папка не пуста</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="60"/>
        <location filename="../../ui/file_errors.cpp" line="61"/>
        <location filename="../../ui/file_errors.cpp" line="62"/>
        <location filename="../../ui/file_errors.cpp" line="63"/>
        <source>устройство не найдено</source>
        <translation>device not found</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="64"/>
        <location filename="../../ui/file_errors.cpp" line="65"/>
        <source>в устройстве нет диска</source>
        <translation>no disk in the drive</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="66"/>
        <location filename="../../ui/file_errors.cpp" line="67"/>
        <source>диск этого не умеет</source>
        <translation>the disk cannot do that</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="68"/>
        <location filename="../../ui/file_errors.cpp" line="69"/>
        <source>сетевой диск потерял файл</source>
        <translation>the network drive lost the file</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="70"/>
        <location filename="../../ui/file_errors.cpp" line="71"/>
        <source>диск не ответил вовремя</source>
        <translation>the disk did not answer in time</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="72"/>
        <location filename="../../ui/file_errors.cpp" line="73"/>
        <source>сетевой диск не подключён</source>
        <translation>the network drive is not connected</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="74"/>
        <location filename="../../ui/file_errors.cpp" line="75"/>
        <source>сеть недоступна</source>
        <translation>the network is down</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="82"/>
        <source>папка не найдена</source>
        <translation>folder not found</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="84"/>
        <source>это не папка</source>
        <translation>this is not a folder</translation>
    </message>
    <message>
        <location filename="../../ui/file_errors.cpp" line="90"/>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
</context>
<context>
    <name>game_over</name>
    <message>
        <location filename="../../app/game_over.cpp" line="14"/>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../../app/game_over.cpp" line="22"/>
        <source>Начать сначала</source>
        <translation>Start over</translation>
    </message>
    <message>
        <location filename="../../app/game_over.cpp" line="24"/>
        <source>Выход из игры</source>
        <translation>Quit the game</translation>
    </message>
    <message>
        <location filename="../../app/game_over.cpp" line="26"/>
        <source>Итоги игры</source>
        <translation>Game summary</translation>
    </message>
</context>
<context>
    <name>grafiki</name>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="53"/>
        <source>Наличные за сезон</source>
        <translation>Cash this season</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="54"/>
        <source>Вклад в банке</source>
        <translation>Bank deposit</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="55"/>
        <source>Кредит</source>
        <translation>Loan</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="58"/>
        <source>Стрелки влево и вправо — сезоны, вверх и вниз — линии, пробел включает и выключает линию</source>
        <translation>Left and right arrows: seasons; up and down: lines; the space bar turns a line on and off</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="72"/>
        <source>Графики</source>
        <translation>Charts</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="74"/>
        <source>Деньги</source>
        <translation>Money</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="76"/>
        <source>Биржа</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="78"/>
        <source>Итоги сезона</source>
        <translation>Season results</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="81"/>
        <source>только мои акции</source>
        <translation>only my shares</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="85"/>
        <source>График денег по сезонам</source>
        <translation>Money chart by season</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="86"/>
        <source>График стоимости компаний по сезонам</source>
        <translation>Company values chart by season</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="88"/>
        <source>Сохранить таблицу…</source>
        <translation>Save table…</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="90"/>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="96"/>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="97"/>
        <source>Наличные, вклад, кредит и состояние по сезонам</source>
        <translation>Cash, deposit, loan and net worth by season</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="98"/>
        <source>Стоимость десяти компаний по сезонам</source>
        <translation>What the ten companies were worth, season by season</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="99"/>
        <source>Откуда пришли и куда ушли деньги за сезон</source>
        <translation>Where the season&apos;s money came from and where it went</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="102"/>
        <source>Показать только компании, в которых у вас есть доля</source>
        <translation>Show only the companies you hold a stake in</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="103"/>
        <source>Итоги предыдущего сезона (PgUp)</source>
        <translation>The previous season&apos;s results (PgUp)</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="104"/>
        <source>Итоги следующего сезона (PgDown)</source>
        <translation>The next season&apos;s results (PgDown)</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="105"/>
        <source>Сохранить все сезоны таблицей для электронных таблиц</source>
        <translation>Save every season as a table for your spreadsheet</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="106"/>
        <source>Закрыть графики</source>
        <translation>Close the charts</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="163"/>
        <source>◀ Предыдущий сезон</source>
        <translation>◀ Previous season</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="164"/>
        <source>Следующий сезон ▶</source>
        <translation>Next season ▶</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="223"/>
        <source>Ни один сезон ещё не закончился: итогов пока нет</source>
        <translation>No season has ended yet, so there are no results</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="229"/>
        <source>Итоги сезона: %1</source>
        <translation>Season results: %1</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="256"/>
        <source>Сохранить таблицу</source>
        <translation>Save table</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="261"/>
        <source>Таблица сохранена, но диск не подтвердил запись (%1)</source>
        <translation>The table was saved, but the disk did not confirm the write (%1)</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="262"/>
        <source>Запись не подтверждена</source>
        <translation>Write not confirmed</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="264"/>
        <source>Таблица не сохранилась: %1</source>
        <translation>The table was not saved: %1</translation>
    </message>
    <message>
        <location filename="../../screens/info/grafiki.cpp" line="265"/>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>help2</name>
    <message>
        <location filename="../../screens/info/help2.cpp" line="23"/>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>help_text</name>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="12"/>
        <source>Цель игры — собрать 10.000.000 у.е. и достичь высшего положения в обществе — звания ДЕЛЬЦАРЬ. Для этого обзаведитесь имуществом (мотоциклом, машиной, квартирой и так далее), а затем с помощью адвоката раз в 4 года поднимайтесь по служебной лестнице. Деньги зарабатываются торговлей акциями, покупкой бара или забегаловки, а если повезёт — выигрышем в казино. Если у вас появятся вопросы, пишите нам: %1</source>
        <translation>The aim of the game is to pile up 10.000.000 bucks and reach the very top of society: the title of DELTSAR. To get there, acquire some property (a motorbike, a car, a flat and so on), then, with the help of a lawyer, climb the career ladder once every 4 years. Money is made by trading shares, by buying a bar or a diner and, if luck smiles on you, by winning at the casino. If you have any questions, write to us: %1</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="20"/>
        <source>А теперь подробнее.</source>
        <translation>And now in more detail.</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="22"/>
        <source>КАК ЗАРАБОТАТЬ 10.000.000 $.</source>
        <translation>HOW TO MAKE 10.000.000 $.</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="24"/>
        <source>Для зданий (бар, забегаловка, дом, отели на три, четыре и пять звёзд, аэропорт, фабрика и завод) нужны рабочие и деньги. Рабочие нужны только для постройки: когда здание куплено, их можно продать, чтобы сократить расходы. Но помните, что здания окупаются только примерно за 10 лет. Выгоднее всего акции: покупайте их помногу, но не всех компаний подряд, ведь не все компании продержатся. Ссуду в банке берите только тогда, когда без неё не обойтись.</source>
        <translation>Buildings (a bar, a diner, a house, three-, four- and five-star hotels, an airport, a factory and a plant) take workers and money. Workers are needed only for the building work: once a building is bought, you may sell them off to cut your costs. But remember that a building pays for itself only in about 10 years. Shares pay best: buy them by the heap, but not of every company in sight, for not every company will last. Take a bank loan only when there is no way round it.</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="32"/>
        <source>Расходы и доходы осуществляются по следующим правилам.</source>
        <translation>Costs and income follow these rules.</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="34"/>
        <source>Расходы. Рабочие, врач, адвокат и охрана получают зарплату — 10% от своей цены. Кроме того, в расходы за квартал входит содержание мотоцикла, машины и квартиры — 10% от их цены, виллы — 5%, самолёта и дворца — 2%.</source>
        <translation>Costs. Workers, the doctor, the lawyer and the guards draw a wage of 10% of their price. On top of that, each quarter&apos;s costs include the upkeep of the motorbike, the car and the flat at 10% of their price, of the villa at 5%, and of the plane and the palace at 2%.</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="40"/>
        <source>Доходы. Каждое здание за квартал обходится в 6% от своей цены, а приносит 8%.</source>
        <translation>Income. Every building costs 6% of its price a quarter to run and brings in 8%.</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="42"/>
        <source>КАК СТАТЬ ДЕЛЬЦАРЁМ.</source>
        <translation>HOW TO BECOME A DELTSAR.</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="44"/>
        <source>Сначала наймите адвоката: у вас появится кнопка «Подняться по служебной лестнице». Избирательная комиссия собирается раз в 4 года. Ступени лестницы: «Обычный человек», «Барыга», «Валютчик», «Перекупщик», «Предприниматель», и на самом верху — ДЕЛЬЦАРЬ.</source>
        <translation>First hire a lawyer: a “Climb the career ladder” button will appear. The election committee sits once every 4 years. The rungs of the ladder: “Average Joe”, “Hustler”, “Currency Dealer”, “Middleman”, “Entrepreneur”, and at the very top, DELTSAR.</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="50"/>
        <source>Обсудим ещё несколько немаловажных проблем.</source>
        <translation>A few more matters of no small importance.</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="52"/>
        <source>Здоровье.</source>
        <translation>Health.</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="54"/>
        <source>Когда вы наймёте врача, появятся три новые кнопки: «Уровень здоровья», «Консультация у врача» и «Срочная госпитализация 100.000$». Первая показывает уровень здоровья. При уровне от -5 до -1 жизнь становится короче, а при -5 смерть может прийти в любую минуту. Врач восстанавливает здоровье, хотя и не очень действенно. Здоровье портится оттого, что вас бьют и грабят на улице; от этого защищает охрана. Вторая кнопка скажет, сколько лет вы ещё проживёте. Третья за 100.000 у.е. поднимает здоровье на 2 пункта; злоупотреблять ею не стоит.</source>
        <translation>Once you hire a doctor, three new buttons appear: “Health level”, “See the doctor” and “Emergency hospital 100.000$”. The first shows your level of health. At a level from -5 to -1 your life gets shorter, and at -5 death may come at any minute. The doctor restores your health, if not very effectively. Your health suffers when you are beaten up and robbed in the street; the guards protect you from that. The second button tells you how many more years you have to live. The third raises your health by 2 points for 100.000 bucks; better not make a habit of it.</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="63"/>
        <source>Казино.</source>
        <translation>Casino.</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="65"/>
        <source>В казино играют не на деньги, а на фишки. Игр две. Рулетка: отметьте знаком «+» от 1 до 6 клеток — чем меньше отметок, тем меньше шанс, но тем больше фишек при выигрыше, — и нажмите кнопку в середине барабана; каждая ставка стоит 10 фишек. Лохотрон: дёрните его ручку; выигрышные комбинации показаны под ним; один ход стоит 5 фишек. Чтобы вернуться к настоящему бизнесу, нажмите кнопку «Обменять фишки и выйти».</source>
        <translation>At the casino you play not for money but for chips. There are two games. Roulette: mark from 1 to 6 squares with a “+” (the fewer the marks, the smaller the chance, but the more chips when you win) and press the button in the middle of the wheel; each bet costs 10 chips. The sucker trap: pull its handle; the winning combinations are shown under it; each go costs 5 chips. To get back to real business, press the “Cash in chips and leave” button.</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="73"/>
        <source>Желаем вам удачи и больших успехов в делах!</source>
        <translation>We wish you luck and every success in business!</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="75"/>
        <source>Все вопросы и пожелания присылайте нам по адресу %1</source>
        <translation>Send all your questions and wishes to us at %1</translation>
    </message>
    <message>
        <location filename="../../screens/info/help_text.cpp" line="77"/>
        <source>ГРАФИКИ. Кнопка «Графики» на главном экране (или щелчок по маленькому графику рядом с ней) показывает ваши деньги и стоимость компаний по сезонам, а также итоги каждого сезона: откуда пришли и куда ушли наличные. Графики начинаются заново после загрузки сохранённой игры и после новой игры.</source>
        <translation>CHARTS. The “Charts” button on the main screen (or a click on the small chart beside it) shows your money and the companies&apos; values season by season, as well as each season&apos;s results: where the cash came from and where it went. The charts start afresh after a saved game is loaded and after a new game.</translation>
    </message>
</context>
<context>
    <name>history_csv</name>
    <message>
        <location filename="../../screens/info/history_csv.cpp" line="26"/>
        <source>Сезон</source>
        <translation>Season</translation>
    </message>
</context>
<context>
    <name>itogiigri</name>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="40"/>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="41"/>
        <source>Сложность</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="42"/>
        <source>Прожито сезонов</source>
        <translation>Seasons lived</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="43"/>
        <source>Возраст</source>
        <translation>Age</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="44"/>
        <source>Чем кончилась игра</source>
        <translation>How the game ended</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="45"/>
        <source>Положение в обществе</source>
        <translation>Social standing</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="46"/>
        <source>Состояние в конце</source>
        <translation>Net worth at the end</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="47"/>
        <source>Чистый капитал</source>
        <translation>Net capital</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="48"/>
        <source>Наибольшее состояние</source>
        <translation>Peak net worth</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="49"/>
        <source>Лучший сезон</source>
        <translation>Best season</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="50"/>
        <source>Худший сезон</source>
        <translation>Worst season</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="51"/>
        <source>Принесла недвижимость</source>
        <translation>Made on real estate</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="52"/>
        <source>Принесли дивиденды</source>
        <translation>Made on dividends</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="53"/>
        <source>Принесла биржа</source>
        <translation>Made on the exchange</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="54"/>
        <source>Принесло казино</source>
        <translation>Made at the casino</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="62"/>
        <source>ни один сезон не кончился</source>
        <translation>not a single season ended</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="86"/>
        <source>Игра оставлена по «Выходу»: в зал славы она войдёт, только если вы её внесёте.</source>
        <translation>You left the game by “Quit”: it goes into the hall of fame only if you put it there.</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="89"/>
        <source>В зал славы игра не вошла: десять лучших игр этой сложности богаче.</source>
        <translation>The game didn&apos;t make the hall of fame: the top ten at this difficulty are richer.</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="92"/>
        <source>Игра вошла в зал славы: %1-е место. Записать зал не удалось: %2.</source>
        <translation>The game made the hall of fame: place %1. The hall could not be written: %2.</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="95"/>
        <source>Игра вошла в зал славы: %1-е место.</source>
        <translation>The game made the hall of fame: place %1.</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="108"/>
        <source>Итоги игры</source>
        <translation>Game summary</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="125"/>
        <source>Внести в зал славы</source>
        <translation>Add to hall of fame</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="126"/>
        <source>Графики</source>
        <translation>Charts</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="127"/>
        <source>Зал славы</source>
        <translation>Hall of Fame</translation>
    </message>
    <message>
        <location filename="../../screens/info/itogiigri.cpp" line="128"/>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>kapitor</name>
    <message>
        <location filename="../../app/kapitor.cpp" line="35"/>
        <location filename="../../app/kapitor.cpp" line="161"/>
        <source>Ваше имя</source>
        <translation>Your name</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="36"/>
        <source>Возраст</source>
        <translation>Age</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="37"/>
        <source>Сложность</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="38"/>
        <source>Наличные</source>
        <translation>Cash</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="39"/>
        <source>Недвижимость</source>
        <translation>Real estate</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="41"/>
        <source>В банке</source>
        <translation>In the bank</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="42"/>
        <source>Проценты 5%г</source>
        <translation>Interest 5%/yr</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="43"/>
        <source>Кредит 5%с</source>
        <translation>Loan 5%/ssn</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="44"/>
        <location filename="../../app/kapitor.cpp" line="168"/>
        <source>Доход в сезон</source>
        <translation>Income/season</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="45"/>
        <location filename="../../app/kapitor.cpp" line="169"/>
        <source>Расход в сезон</source>
        <translation>Costs/season</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="46"/>
        <source>Рабочих</source>
        <translation>Workers</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="47"/>
        <source>Состояние</source>
        <translation>Net worth</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="48"/>
        <source>Сезон</source>
        <translation>Season</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="114"/>
        <location filename="../../app/kapitor.cpp" line="158"/>
        <source>Подняться по служебной лестнице</source>
        <translation>Climb the career ladder</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="116"/>
        <source>Консультация у врача</source>
        <translation>See the doctor</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="117"/>
        <source>Экстренная госпитализация 100000$</source>
        <translation>Emergency hospital 100000$</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="120"/>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="126"/>
        <source>Конец сезона</source>
        <translation>End of season</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="130"/>
        <source>Куп./Прод.</source>
        <translation>Buy/Sell</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="131"/>
        <source>Биржа</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="132"/>
        <source>Банк</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="133"/>
        <source>Казино</source>
        <translation>Casino</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="134"/>
        <source>Положение в обществе</source>
        <translation>Social standing</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="136"/>
        <source>Норма кредита</source>
        <translation>Credit limit</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="146"/>
        <source>Завершить текущий сезон (турн)</source>
        <translation>End the current season (the turn)</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="147"/>
        <source>Тут можно купить всё что нужно дельцарю</source>
        <translation>Everything a deltsar could ever need, for sale</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="148"/>
        <source>Здесь вы будете куплять/продовать акции различных компаний</source>
        <translation>Where you&apos;ll be buyin&apos; and sellin&apos; shares of all sorts of companies</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="149"/>
        <source>Здесь вы можете взять ссуду или сдать деньги под проценеты</source>
        <translation>Borrow money here, or park yours and earn interest</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="150"/>
        <source>Заведение для богатых</source>
        <translation>An establishment for the well-off</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="151"/>
        <source>Ваше текущее положение в обществе</source>
        <translation>Where you stand in society right now</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="152"/>
        <source>Здесь показано сколько денег может дать вам банк</source>
        <translation>How much money the bank is willing to lend you</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="153"/>
        <source>Начать новую игру</source>
        <translation>Start a new game</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="154"/>
        <source>Выйти из игры</source>
        <translation>Quit the game</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="156"/>
        <source>Сохранить игру</source>
        <translation>Save the game</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="157"/>
        <source>Загрузить игру</source>
        <translation>Load a game</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="159"/>
        <source>Просмотреть текущий уровень здоровья</source>
        <translation>Check your current level of health</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="160"/>
        <source>Экстренная госпитализация</source>
        <translation>Emergency hospital care</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="162"/>
        <source>Ваш возраст</source>
        <translation>Your age</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="163"/>
        <source>Ваша наличность (&apos;живые деньги&apos;)</source>
        <translation>Your cash (&apos;cold hard cash&apos;)</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="164"/>
        <source>Стоимость всей вашей недвижимости</source>
        <translation>What all your real estate is worth</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="165"/>
        <source>Столько денег лежит в банке</source>
        <translation>This much money sits in the bank</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="166"/>
        <source>5 процентов от всей суммы в банке вы получаете в год</source>
        <translation>You earn 5 percent a year on all your money in the bank</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="167"/>
        <source>5 процентов от всей ссуды вы выплачиваете в сезон</source>
        <translation>You pay 5 percent of the whole loan every season</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="170"/>
        <source>Количество рабочих</source>
        <translation>Number of workers</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="171"/>
        <source>Ваш баланс</source>
        <translation>Your balance</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="172"/>
        <source>Текущее время года и сезон </source>
        <translation>The current time of year and season </translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="174"/>
        <source>Ваше состояние за последние сезоны; щёлкните, чтобы открыть графики</source>
        <translation>Your net worth over the last seasons; click to open the charts</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="175"/>
        <source>Графики денег и биржи по сезонам и итоги каждого сезона</source>
        <translation>Charts of your money and the market by season, and each season&apos;s results</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="180"/>
        <source>Дельцарь 3.0</source>
        <translation>Deltsar 3.0</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="186"/>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="192"/>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../../app/kapitor.cpp" line="213"/>
        <source>Файл</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>kapitor_band</name>
    <message>
        <location filename="../../app/kapitor_band.cpp" line="22"/>
        <source>Состояние за последние %1 сезонов</source>
        <translation>Net worth over the last %1 seasons</translation>
    </message>
    <message>
        <location filename="../../app/kapitor_band.cpp" line="28"/>
        <source>Состояние за последние сезоны</source>
        <translation>Net worth over the last seasons</translation>
    </message>
    <message>
        <location filename="../../app/kapitor_band.cpp" line="32"/>
        <source>Графики</source>
        <translation>Charts</translation>
    </message>
</context>
<context>
    <name>shown_names</name>
    <message>
        <location filename="../../screens/info/shown_names.cpp" line="22"/>
        <source>% %1</source>
        <translation>% of %1</translation>
    </message>
    <message>
        <location filename="../../screens/info/shown_names.cpp" line="23"/>
        <source>Стоимость %1</source>
        <translation>%1 value</translation>
    </message>
</context>
<context>
    <name>sloznostigri</name>
    <message>
        <location filename="../../app/sloznostigri.cpp" line="23"/>
        <source>Сложность игры</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <location filename="../../app/sloznostigri.cpp" line="25"/>
        <source>Легко</source>
        <translation>Easy</translation>
    </message>
    <message>
        <location filename="../../app/sloznostigri.cpp" line="26"/>
        <source>Средне</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location filename="../../app/sloznostigri.cpp" line="27"/>
        <source>Трудно</source>
        <translation>Hard</translation>
    </message>
    <message>
        <location filename="../../app/sloznostigri.cpp" line="30"/>
        <source>Играть</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>sparkline_view</name>
    <message>
        <location filename="../../ui/qt/sparkline_view.cpp" line="18"/>
        <source>График состояния появится после первого сезона</source>
        <translation>The net worth chart appears after the first season</translation>
    </message>
</context>
<context>
    <name>zalslavy</name>
    <message>
        <location filename="../../screens/info/zalslavy.cpp" line="27"/>
        <source>№</source>
        <translation>#</translation>
    </message>
    <message>
        <location filename="../../screens/info/zalslavy.cpp" line="28"/>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../screens/info/zalslavy.cpp" line="29"/>
        <source>Сезонов</source>
        <translation>Seasons</translation>
    </message>
    <message>
        <location filename="../../screens/info/zalslavy.cpp" line="30"/>
        <source>Чем кончилась</source>
        <translation>How it ended</translation>
    </message>
    <message>
        <location filename="../../screens/info/zalslavy.cpp" line="31"/>
        <source>Состояние</source>
        <translation>Net worth</translation>
    </message>
    <message>
        <location filename="../../screens/info/zalslavy.cpp" line="32"/>
        <source>Положение</source>
        <translation>Standing</translation>
    </message>
    <message>
        <location filename="../../screens/info/zalslavy.cpp" line="33"/>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../screens/info/zalslavy.cpp" line="50"/>
        <source>Легко</source>
        <translation>Easy</translation>
    </message>
    <message>
        <location filename="../../screens/info/zalslavy.cpp" line="50"/>
        <source>Средне</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location filename="../../screens/info/zalslavy.cpp" line="50"/>
        <source>Трудно</source>
        <translation>Hard</translation>
    </message>
    <message>
        <location filename="../../screens/info/zalslavy.cpp" line="60"/>
        <source>Зал славы</source>
        <translation>Hall of Fame</translation>
    </message>
    <message>
        <location filename="../../screens/info/zalslavy.cpp" line="95"/>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../../screens/info/zalslavy.cpp" line="125"/>
        <source>Здесь пока никого нет.</source>
        <translation>Nobody here yet.</translation>
    </message>
    <message>
        <location filename="../../screens/info/zalslavy.cpp" line="126"/>
        <source>► ваша игра: %1-е место.</source>
        <translation>► your game: place %1.</translation>
    </message>
    <message>
        <location filename="../../screens/info/zalslavy.cpp" line="129"/>
        <source>Испорченный файл зала славы отложен: %1</source>
        <translation>A damaged hall of fame file was set aside: %1</translation>
    </message>
</context>
</TS>
